// Reference towns for the last-frost model: latitude, longitude (degrees, west negative) and the
// average date of the last spring frost (32 °F), as month-day, or "none" where frost is so rare
// that there is no usable average. The dates are rounded estimates written down from general
// climatological knowledge of each place (its latitude, elevation, exposure and nearby water);
// they are not taken from a measured dataset. Lines read "Name  lat  lon  date"; a line "# XX"
// starts the towns of state XX. A name marked "*" is a principal town: it stands for where most of
// its county's people, and so its gardens, are (lib/frost.mjs).
export const TOWNS_TEXT = `
# AL
Mobile 30.69 -88.04 02-25
Montgomery 32.37 -86.30 03-10
Birmingham 33.52 -86.81 03-25
Huntsville 34.73 -86.59 04-01
Dothan 31.22 -85.39 03-10
Tuscaloosa 33.21 -87.57 03-25
Anniston 33.66 -85.83 03-30
Muscle Shoals 34.74 -87.67 04-01
Selma 32.41 -87.02 03-15
Gadsden 34.01 -86.01 04-01
Fort Payne 34.44 -85.72 04-10
Gulf Shores 30.25 -87.70 02-10
Evergreen 31.43 -86.96 03-15
Bay Minette 30.88 -87.77 03-05
Andalusia 31.31 -86.48 03-12
Enterprise 31.32 -85.86 03-10
Eufaula 31.89 -85.15 03-15
Troy 31.81 -85.97 03-15
Demopolis 32.52 -87.84 03-18
Jasper 33.83 -87.28 04-01
Cullman 34.17 -86.84 04-05
Scottsboro 34.67 -86.03 04-08
Talladega 33.44 -86.10 03-28
Opelika 32.65 -85.38 03-25
Alexander City 32.94 -85.95 03-28
Grove Hill 31.71 -87.78 03-12
Brewton 31.11 -87.07 03-08
Hamilton 34.14 -87.99 04-05
Florence 34.80 -87.68 04-02
Livingston 32.58 -88.19 03-20
# AZ
*Phoenix 33.45 -112.07 01-15
*Tucson 32.22 -110.97 02-15
*Yuma 32.69 -114.62 01-10
*Flagstaff 35.20 -111.65 06-05
*Prescott 34.54 -112.47 05-05
*Kingman 35.19 -114.05 04-05
*Show Low 34.25 -110.03 05-25
Douglas 31.34 -109.55 04-01
Winslow 35.02 -110.70 04-25
Page 36.91 -111.46 04-20
*Safford 32.83 -109.71 03-25
*Nogales 31.34 -110.93 03-25
*Sierra Vista 31.55 -110.30 04-05
Lake Havasu City 34.48 -114.32 01-25
Bullhead City 35.15 -114.57 01-30
*Casa Grande 32.88 -111.76 02-20
*Globe 33.39 -110.79 04-01
Payson 34.23 -111.33 05-15
Williams 35.25 -112.19 06-01
Grand Canyon 36.05 -112.14 06-05
*Holbrook 34.90 -110.16 04-30
*St. Johns 34.51 -109.36 05-15
Springerville 34.13 -109.29 06-01
Alpine 33.85 -109.13 06-20
Wickenburg 33.97 -112.73 03-10
Gila Bend 32.95 -112.72 01-31
Ajo 32.37 -112.86 02-01
*Parker 34.15 -114.29 02-10
Tuba City 36.13 -111.24 04-30
Kayenta 36.73 -110.25 05-10
Window Rock 35.68 -109.05 05-25
Fredonia 36.95 -112.53 05-10
Willcox 32.25 -109.83 04-15
*Clifton 33.05 -109.30 03-25
Sedona 34.87 -111.76 04-10
Quartzsite 33.66 -114.23 02-01
# AR
Little Rock 34.75 -92.29 03-25
Fort Smith 35.39 -94.40 04-01
Fayetteville 36.06 -94.16 04-10
Jonesboro 35.84 -90.70 04-01
El Dorado 33.21 -92.67 03-20
Harrison 36.23 -93.11 04-15
Pine Bluff 34.23 -92.00 03-20
Hot Springs 34.50 -93.06 03-30
Mountain Home 36.34 -92.39 04-15
Texarkana 33.43 -94.05 03-20
Batesville 35.77 -91.64 04-05
Helena 34.53 -90.59 03-25
Monticello 33.63 -91.79 03-20
Mena 34.59 -94.24 04-05
Russellville 35.28 -93.13 04-01
Searcy 35.25 -91.74 03-30
Conway 35.09 -92.44 03-28
Arkadelphia 34.12 -93.05 03-25
Magnolia 33.27 -93.24 03-20
Hope 33.67 -93.59 03-22
Forrest City 35.01 -90.79 03-28
Blytheville 35.93 -89.92 04-01
Paragould 36.06 -90.50 04-03
Walnut Ridge 36.07 -90.96 04-05
Clinton 35.59 -92.46 04-08
Marshall 35.91 -92.63 04-12
Jasper 36.01 -93.19 04-15
Berryville 36.36 -93.57 04-15
Ozark 35.49 -93.83 04-03
Booneville 35.14 -93.92 04-02
Stuttgart 34.50 -91.55 03-25
Dumas 33.89 -91.49 03-22
Crossett 33.13 -91.96 03-20
Camden 33.58 -92.83 03-22
Malvern 34.36 -92.81 03-28
Mount Ida 34.56 -93.63 04-02
Melbourne 36.06 -91.91 04-10
# CA
*Los Angeles 34.05 -118.24 none
Long Beach 33.77 -118.19 none
*San Diego 32.72 -117.16 none
*Santa Barbara 34.42 -119.70 01-20
Ventura 34.28 -119.29 01-05
*Oxnard 34.20 -119.18 01-10
*Bakersfield 35.37 -119.02 02-10
*Fresno 36.74 -119.79 02-15
*Visalia 36.33 -119.29 02-25
Hanford 36.33 -119.65 02-25
*Merced 37.30 -120.48 02-25
*Modesto 37.64 -121.00 02-20
*Stockton 37.96 -121.29 02-20
*Sacramento 38.58 -121.49 02-15
Marysville 39.15 -121.59 02-20
*Chico 39.73 -121.84 03-10
Oroville 39.51 -121.56 03-01
Red Bluff 40.18 -122.24 03-01
*Redding 40.59 -122.39 03-15
San Francisco 37.77 -122.42 none
Oakland 37.80 -122.27 01-10
*San Jose 37.34 -121.89 01-30
San Mateo 37.56 -122.32 01-15
Santa Cruz 36.97 -122.03 02-15
*Santa Rosa 38.44 -122.71 03-20
Napa 38.30 -122.29 03-10
Fairfield 38.25 -122.04 02-20
Martinez 38.02 -122.13 02-10
San Rafael 37.97 -122.53 02-10
*Ukiah 39.15 -123.21 04-01
Willits 39.41 -123.36 04-20
*Eureka 40.80 -124.16 02-20
Crescent City 41.76 -124.20 03-01
Fort Bragg 39.45 -123.81 02-01
Garberville 40.10 -123.79 04-01
Hoopa 41.05 -123.67 04-01
*Weaverville 40.73 -122.94 05-10
*Yreka 41.74 -122.63 05-01
Mount Shasta 41.31 -122.31 05-20
Alturas 41.49 -120.54 06-10
Cedarville 41.53 -120.17 06-01
*Susanville 40.42 -120.65 05-25
*Quincy 39.94 -120.95 06-01
Downieville 39.56 -120.83 05-15
Sierraville 39.59 -120.37 06-20
Truckee 39.33 -120.18 06-25
South Lake Tahoe 38.94 -119.98 06-15
Markleeville 38.69 -119.78 06-15
Bridgeport 38.26 -119.23 06-30
Mammoth Lakes 37.65 -118.97 06-25
*Bishop 37.36 -118.40 05-05
Independence 36.80 -118.20 04-10
Lone Pine 36.61 -118.06 04-10
Death Valley 36.46 -116.87 01-20
Ridgecrest 35.62 -117.67 03-01
Barstow 34.90 -117.02 03-05
Baker 35.27 -116.07 02-20
Needles 34.85 -114.61 01-20
Twentynine Palms 34.14 -116.05 02-25
Palm Springs 33.83 -116.55 01-10
Indio 33.72 -116.22 01-20
Blythe 33.61 -114.60 01-20
*El Centro 32.79 -115.56 01-05
Brawley 32.98 -115.53 01-10
Borrego Springs 33.26 -116.37 01-15
Julian 33.08 -116.60 05-01
Escondido 33.12 -117.09 02-01
El Cajon 32.79 -116.96 01-25
Oceanside 33.20 -117.38 none
Santa Ana 33.75 -117.87 none
Pasadena 34.15 -118.14 01-15
*San Bernardino 34.11 -117.29 02-10
*Riverside 33.95 -117.40 02-10
Hemet 33.75 -116.97 03-01
Victorville 34.54 -117.29 03-25
Lancaster 34.70 -118.14 03-25
Tehachapi 35.13 -118.45 04-20
Big Bear Lake 34.24 -116.91 06-05
Paso Robles 35.63 -120.69 04-01
*San Luis Obispo 35.28 -120.66 02-01
Santa Maria 34.95 -120.44 02-15
Lompoc 34.64 -120.46 02-20
*Salinas 36.68 -121.66 01-30
Monterey 36.60 -121.89 01-20
King City 36.21 -121.13 03-05
*Hollister 36.85 -121.40 02-20
Coalinga 36.14 -120.36 02-25
Los Banos 37.06 -120.85 02-25
*Madera 36.96 -120.06 02-25
Porterville 36.07 -119.02 02-20
*Auburn 38.90 -121.08 03-20
*Placerville 38.73 -120.80 04-15
*Grass Valley 39.22 -121.06 04-15
*Sonora 37.98 -120.38 04-10
Mariposa 37.48 -119.97 04-15
Yosemite Valley 37.74 -119.59 05-15
Tuolumne Meadows 37.87 -119.36 07-05
Lakeport 39.04 -122.92 04-10
Clearlake 38.96 -122.63 04-01
*Jackson 38.35 -120.77 04-01
San Andreas 38.20 -120.68 04-01
Shaver Lake 37.10 -119.32 06-01
Three Rivers 36.44 -118.90 03-20
Kernville 35.75 -118.43 04-01
Woodland 38.68 -121.77 02-20
Yuba City 39.14 -121.62 02-20
Willows 39.52 -122.19 03-01
Colusa 39.21 -122.01 02-25
Happy Camp 41.79 -123.38 04-10
Tulelake 41.96 -121.48 06-15
Chester 40.31 -121.23 06-10
Burney 40.88 -121.66 06-01
# CO
*Denver 39.74 -104.99 05-05
*Colorado Springs 38.83 -104.82 05-10
*Pueblo 38.25 -104.61 04-30
*Grand Junction 39.06 -108.55 04-20
*Alamosa 37.47 -105.87 06-05
*Gunnison 38.55 -106.93 06-15
*Leadville 39.25 -106.29 06-25
*Durango 37.28 -107.88 05-30
*Steamboat Springs 40.48 -106.83 06-15
*Fort Collins 40.59 -105.08 05-08
*Greeley 40.42 -104.71 05-05
Sterling 40.63 -103.21 05-05
Lamar 38.09 -102.62 04-25
La Junta 37.98 -103.54 04-25
*Trinidad 37.17 -104.50 05-01
Limon 39.26 -103.69 05-15
Burlington 39.31 -102.27 05-05
*Craig 40.52 -107.55 06-01
*Meeker 40.04 -107.91 06-01
*Montrose 38.48 -107.88 05-10
*Delta 38.74 -108.07 05-05
*Cortez 37.35 -108.59 05-25
*Aspen 39.19 -106.82 06-15
*Glenwood Springs 39.55 -107.32 05-20
*Salida 38.53 -105.99 05-25
Buena Vista 38.84 -106.13 05-30
*Fairplay 39.22 -106.00 06-25
*Breckenridge 39.48 -106.04 06-25
*Walden 40.73 -106.28 06-25
*Kremmling 40.06 -106.39 06-15
Grand Lake 40.25 -105.82 06-20
Silverton 37.81 -107.66 07-01
*Pagosa Springs 37.27 -107.01 06-10
*Del Norte 37.68 -106.35 06-05
*Saguache 38.09 -106.14 06-05
*Westcliffe 38.13 -105.47 06-01
Rifle 39.53 -107.78 05-20
*Eagle 39.66 -106.83 06-05
Akron 40.16 -103.21 05-10
Cheyenne Wells 38.82 -102.35 05-05
Springfield 37.41 -102.62 05-01
*Walsenburg 37.62 -104.78 05-05
*Estes Park 40.38 -105.52 06-01
*Idaho Springs 39.74 -105.51 06-05
*Canon City 38.44 -105.24 04-30
*Castle Rock 39.37 -104.86 05-20
Rangely 40.09 -108.80 05-15
Lake City 38.03 -107.32 06-25
Ouray 38.02 -107.67 06-05
Telluride 37.94 -107.81 06-20
Creede 37.85 -106.93 06-25
*Georgetown 39.71 -105.70 06-15
Central City 39.80 -105.51 06-10
*Boulder 40.01 -105.27 05-05
Longmont 40.17 -105.10 05-08
Holly 38.05 -102.12 04-25
Julesburg 40.99 -102.26 05-05
Yuma 40.12 -102.73 05-10
Wray 40.08 -102.22 05-05
Hugo 39.13 -103.47 05-15
Kiowa 39.35 -104.46 05-20
Florence 38.39 -105.12 04-30
Rocky Ford 38.05 -103.72 04-25
Kim 37.25 -103.35 05-05
Eads 38.48 -102.78 05-01
Ordway 38.22 -103.76 04-28
*Brighton 39.99 -104.82 05-05
Woodland Park 38.99 -105.06 06-01
San Luis 37.20 -105.42 06-01
Conejos 37.09 -106.02 06-05
La Veta 37.51 -105.01 05-20
Nucla 38.27 -108.55 05-20
Dove Creek 37.77 -108.91 05-30
# CT
Hartford 41.76 -72.68 04-25
Bridgeport 41.18 -73.19 04-15
New Haven 41.31 -72.92 04-15
New London 41.36 -72.10 04-20
Norfolk 41.99 -73.20 05-15
Danbury 41.39 -73.45 05-01
Storrs 41.81 -72.25 05-01
Torrington 41.80 -73.12 05-10
Putnam 41.91 -71.91 05-05
Middletown 41.56 -72.65 04-25
# DE
Wilmington 39.74 -75.55 04-15
Dover 39.16 -75.52 04-10
Lewes 38.77 -75.14 04-05
Georgetown 38.69 -75.39 04-15
# DC
Washington 38.90 -77.04 03-30
# FL
Miami 25.76 -80.19 none
Fort Lauderdale 26.12 -80.14 none
West Palm Beach 26.71 -80.05 none
Key West 24.56 -81.78 none
Homestead 25.47 -80.48 none
Naples 26.14 -81.79 01-05
Fort Myers 26.64 -81.87 01-10
Sarasota 27.34 -82.53 01-15
St. Petersburg 27.77 -82.64 01-10
Clearwater 27.97 -82.80 01-15
Tampa 27.95 -82.46 01-20
Bradenton 27.50 -82.57 01-15
Punta Gorda 26.93 -82.05 01-15
Lakeland 28.04 -81.95 01-25
Orlando 28.54 -81.38 01-31
Melbourne 28.08 -80.61 01-20
Vero Beach 27.64 -80.40 01-20
Fort Pierce 27.45 -80.33 01-15
Stuart 27.20 -80.25 01-05
Okeechobee 27.24 -80.83 01-25
Sebring 27.50 -81.44 01-30
Arcadia 27.22 -81.86 01-25
Wauchula 27.55 -81.81 01-28
LaBelle 26.76 -81.44 01-25
Moore Haven 26.83 -81.09 01-22
Immokalee 26.42 -81.42 01-20
Belle Glade 26.68 -80.67 01-20
Daytona Beach 29.21 -81.02 02-10
DeLand 29.03 -81.30 02-15
Sanford 28.80 -81.27 02-10
Ocala 29.19 -82.14 02-25
Gainesville 29.65 -82.32 02-28
Jacksonville 30.33 -81.66 02-15
St. Augustine 29.90 -81.31 02-10
Fernandina Beach 30.67 -81.46 02-15
Tallahassee 30.44 -84.28 03-20
Pensacola 30.42 -87.22 02-20
Milton 30.63 -87.04 03-10
Fort Walton Beach 30.42 -86.62 02-20
Panama City 30.16 -85.66 02-25
Port St. Joe 29.81 -85.30 02-20
Apalachicola 29.73 -84.98 02-20
Crawfordville 30.18 -84.38 03-10
Cedar Key 29.14 -83.04 02-05
Chiefland 29.47 -82.86 03-01
Cross City 29.63 -83.13 03-05
Lake City 30.19 -82.64 03-05
Brooksville 28.56 -82.39 02-15
New Port Richey 28.24 -82.72 01-30
Dade City 28.36 -82.20 02-10
Crestview 30.76 -86.57 03-20
DeFuniak Springs 30.72 -86.12 03-18
Bonifay 30.79 -85.68 03-15
Chipley 30.78 -85.54 03-15
Blountstown 30.44 -85.05 03-15
Quincy 30.59 -84.58 03-18
Madison 30.47 -83.41 03-10
Marianna 30.77 -85.23 03-15
Perry 30.12 -83.58 03-10
Live Oak 30.29 -82.98 03-10
Macclenny 30.28 -82.12 03-05
Starke 29.94 -82.11 03-01
Palatka 29.65 -81.64 02-20
Bunnell 29.47 -81.26 02-15
Inverness 28.84 -82.33 02-15
Bushnell 28.66 -82.11 02-15
Tavares 28.80 -81.73 02-05
Clermont 28.55 -81.77 02-05
Kissimmee 28.29 -81.41 01-31
Titusville 28.61 -80.81 01-25
Bartow 27.90 -81.84 01-25
# GA
Atlanta 33.75 -84.39 03-25
Savannah 32.08 -81.09 03-05
Macon 32.84 -83.63 03-25
Augusta 33.47 -81.97 03-30
Columbus 32.46 -84.99 03-20
Albany 31.58 -84.16 03-10
Valdosta 30.83 -83.28 02-28
Brunswick 31.15 -81.49 02-20
Athens 33.96 -83.38 04-01
Rome 34.26 -85.16 04-01
Blairsville 34.88 -83.96 04-30
Waycross 31.21 -82.35 03-05
Dalton 34.77 -84.97 04-05
Gainesville 34.30 -83.82 04-01
Dublin 32.54 -82.90 03-20
Tifton 31.45 -83.51 03-10
Thomasville 30.84 -83.98 03-05
Bainbridge 30.90 -84.58 03-10
Americus 32.07 -84.23 03-15
Vidalia 32.22 -82.41 03-15
Statesboro 32.45 -81.78 03-15
Milledgeville 33.08 -83.23 03-25
LaGrange 33.04 -85.03 03-25
Clayton 34.88 -83.40 04-25
Douglas 31.51 -82.85 03-10
St. Marys 30.73 -81.55 02-20
Hinesville 31.85 -81.60 03-05
Jesup 31.61 -81.89 03-08
Baxley 31.78 -82.35 03-10
Swainsboro 32.60 -82.33 03-18
Waynesboro 33.09 -82.02 03-22
Sandersville 32.98 -82.81 03-22
Cordele 31.96 -83.78 03-12
Fitzgerald 31.71 -83.25 03-10
Moultrie 31.18 -83.79 03-08
Cairo 30.88 -84.20 03-08
Blakely 31.38 -84.93 03-12
Cuthbert 31.77 -84.79 03-15
Dawson 31.77 -84.45 03-12
Perry 32.46 -83.73 03-20
Eatonton 33.33 -83.39 03-28
Madison 33.60 -83.47 03-30
Washington 33.74 -82.74 03-30
Thomson 33.47 -82.50 03-28
Griffin 33.25 -84.26 03-28
Newnan 33.38 -84.80 03-28
Carrollton 33.58 -85.08 03-30
Cartersville 34.17 -84.80 04-02
Jasper 34.47 -84.43 04-10
Dahlonega 34.53 -83.98 04-12
Ellijay 34.69 -84.48 04-15
Blue Ridge 34.86 -84.32 04-20
Toccoa 34.58 -83.33 04-05
Hartwell 34.35 -82.93 04-01
Elberton 34.11 -82.87 04-01
Lafayette 34.70 -85.28 04-08
Trenton 34.87 -85.51 04-10
Hiawassee 34.95 -83.76 04-25
Folkston 30.83 -82.01 03-01
Homerville 31.04 -82.75 03-05
Darien 31.37 -81.43 02-25
# ID
*Boise 43.62 -116.20 05-03
*Twin Falls 42.56 -114.46 05-15
*Idaho Falls 43.49 -112.03 05-25
*Pocatello 42.87 -112.45 05-15
*Coeur d'Alene 47.68 -116.78 05-05
*Lewiston 46.42 -117.02 04-05
Moscow 46.73 -117.00 05-10
*Salmon 45.18 -113.90 06-01
Challis 44.50 -114.23 06-05
Stanley 44.22 -114.94 07-01
*McCall 44.91 -116.10 06-15
*Sandpoint 48.28 -116.55 05-20
Burley 42.54 -113.79 05-15
Rexburg 43.83 -111.79 05-25
*Ketchum 43.68 -114.36 06-10
Arco 43.64 -113.30 06-05
*Grangeville 45.93 -116.12 05-20
Orofino 46.48 -116.26 05-01
*Mountain Home 43.13 -115.69 05-05
Bonners Ferry 48.69 -116.32 05-20
Driggs 43.72 -111.11 06-15
Soda Springs 42.65 -111.60 06-05
Malad City 42.19 -112.25 05-25
Montpelier 42.32 -111.30 06-10
Mackay 43.91 -113.61 06-05
Island Park 44.42 -111.37 06-30
Grand View 42.99 -116.09 04-25
Weiser 44.25 -116.97 04-25
Cascade 44.52 -116.04 06-10
Fairfield 43.35 -114.79 06-10
Dubois 44.18 -112.23 06-05
Elk City 45.83 -115.44 06-20
Kamiah 46.23 -116.03 05-01
Riggins 45.42 -116.32 04-20
St. Maries 47.31 -116.56 05-15
Wallace 47.47 -115.93 05-20
Shoshone 42.94 -114.41 05-20
Jerome 42.72 -114.52 05-10
Rupert 42.62 -113.68 05-15
American Falls 42.78 -112.85 05-15
Preston 42.10 -111.88 05-15
Emmett 43.87 -116.50 05-01
Payette 44.08 -116.93 04-30
Council 44.73 -116.44 05-25
Idaho City 43.83 -115.83 06-15
Leadore 44.68 -113.36 06-20
Howe 43.78 -113.00 06-05
St. Anthony 43.97 -111.68 05-30
Ashton 44.07 -111.45 06-05
Blackfoot 43.19 -112.34 05-20
Bliss 42.93 -114.95 05-05
*Murphy 43.22 -116.55 05-10
Bruneau 42.88 -115.80 05-05
Grasmere 42.38 -115.88 06-05
Silver City 43.02 -116.73 06-15
Caldwell 43.66 -116.69 05-01
*Nampa 43.54 -116.56 05-01
Gooding 42.94 -114.71 05-15
Rockland 42.57 -112.88 05-25
Oakley 42.24 -113.88 05-25
Paris 42.23 -111.40 06-10
Rigby 43.67 -111.91 05-25
# IL
Chicago 41.88 -87.63 04-20
Rockford 42.27 -89.09 04-30
Peoria 40.69 -89.59 04-20
Springfield 39.78 -89.65 04-15
Champaign 40.12 -88.24 04-20
Quincy 39.94 -91.41 04-15
Carbondale 37.73 -89.22 04-05
Cairo 37.01 -89.18 03-30
Moline 41.51 -90.52 04-25
Effingham 39.12 -88.54 04-15
Waukegan 42.36 -87.84 04-30
Kankakee 41.12 -87.86 04-25
Galesburg 40.95 -90.37 04-25
Mount Vernon 38.32 -88.90 04-10
Freeport 42.30 -89.62 05-01
Dixon 41.84 -89.48 04-30
Macomb 40.46 -90.67 04-20
Decatur 39.84 -88.95 04-15
Danville 40.12 -87.63 04-20
Harrisburg 37.74 -88.54 04-05
Belleville 38.52 -89.98 04-05
Olney 38.73 -88.09 04-15
Pontiac 40.88 -88.63 04-25
Ottawa 41.35 -88.84 04-25
Jacksonville 39.73 -90.23 04-15
Joliet 41.53 -88.08 04-25
Elgin 42.04 -88.28 05-01
Woodstock 42.31 -88.45 05-03
Sterling 41.79 -89.70 04-30
Princeton 41.37 -89.46 04-28
Kewanee 41.25 -89.92 04-28
Bloomington 40.48 -88.99 04-22
Lincoln 40.15 -89.36 04-18
Paris 39.61 -87.70 04-18
Robinson 39.01 -87.74 04-15
Salem 38.63 -88.95 04-12
Vandalia 38.96 -89.09 04-12
Taylorville 39.55 -89.29 04-15
Litchfield 39.18 -89.65 04-12
Carlinville 39.28 -89.88 04-12
Pittsfield 39.61 -90.80 04-15
Rushville 40.12 -90.56 04-18
Carthage 40.41 -91.14 04-18
Monmouth 40.91 -90.65 04-22
Galena 42.42 -90.43 05-03
Mount Carmel 38.41 -87.76 04-08
Fairfield 38.38 -88.36 04-10
McLeansboro 38.09 -88.54 04-08
Marion 37.73 -88.93 04-05
Murphysboro 37.76 -89.34 04-05
Chester 37.91 -89.82 04-05
Waterloo 38.34 -90.15 04-05
Metropolis 37.15 -88.73 04-02
Shawneetown 37.69 -88.13 04-05
Watseka 40.78 -87.74 04-25
Havana 40.30 -90.06 04-18
Lewistown 40.39 -90.15 04-20
Petersburg 40.01 -89.85 04-18
Charleston 39.50 -88.18 04-18
Shelbyville 39.41 -88.79 04-15
Greenville 38.89 -89.41 04-12
Hillsboro 39.16 -89.49 04-12
Toulon 41.09 -89.86 04-25
Morrison 41.81 -89.96 04-30
# IN
Indianapolis 39.77 -86.16 04-20
Fort Wayne 41.08 -85.14 04-25
South Bend 41.68 -86.25 04-30
Evansville 37.97 -87.57 04-05
Terre Haute 39.47 -87.41 04-15
Lafayette 40.42 -86.88 04-25
Bloomington 39.17 -86.53 04-20
Muncie 40.19 -85.39 04-25
Richmond 39.83 -84.89 04-25
Columbus 39.20 -85.92 04-20
Jasper 38.39 -86.93 04-15
Madison 38.74 -85.38 04-15
Vincennes 38.68 -87.53 04-10
Kokomo 40.49 -86.13 04-25
Valparaiso 41.47 -87.06 05-01
Goshen 41.58 -85.83 05-01
Angola 41.63 -85.00 05-05
Logansport 40.75 -86.36 04-25
Rensselaer 40.94 -87.15 05-01
Crawfordsville 40.04 -86.87 04-20
New Castle 39.93 -85.37 04-25
Seymour 38.96 -85.89 04-15
Tell City 37.95 -86.77 04-05
Bedford 38.86 -86.49 04-18
Salem 38.61 -86.10 04-15
Corydon 38.21 -86.12 04-12
Jeffersonville 38.28 -85.74 04-08
Lawrenceburg 39.09 -84.85 04-15
Greensburg 39.34 -85.48 04-20
Shelbyville 39.52 -85.78 04-22
Martinsville 39.43 -86.43 04-22
Spencer 39.29 -86.76 04-22
Brazil 39.52 -87.13 04-20
Sullivan 39.10 -87.41 04-15
Washington 38.66 -87.17 04-12
Princeton 38.36 -87.57 04-08
Boonville 38.05 -87.27 04-08
Paoli 38.56 -86.47 04-18
Marion 40.56 -85.66 04-28
Wabash 40.80 -85.82 04-28
Peru 40.75 -86.07 04-28
Plymouth 41.34 -86.31 05-01
Warsaw 41.24 -85.85 05-01
Auburn 41.37 -85.06 05-01
Decatur 40.83 -84.93 04-28
Portland 40.43 -84.98 04-28
Winamac 41.05 -86.60 05-01
Knox 41.30 -86.62 05-03
La Porte 41.61 -86.72 05-01
Crown Point 41.42 -87.37 04-28
Kentland 40.77 -87.45 04-28
Williamsport 40.29 -87.29 04-25
Frankfort 40.28 -86.51 04-25
Noblesville 40.05 -86.01 04-22
Anderson 40.11 -85.68 04-25
Greenfield 39.79 -85.77 04-22
Connersville 39.64 -85.14 04-22
Rising Sun 38.95 -84.85 04-15
Vevay 38.75 -85.07 04-15
# IA
Des Moines 41.59 -93.62 04-20
Cedar Rapids 41.98 -91.67 04-30
Sioux City 42.50 -96.40 05-01
Dubuque 42.50 -90.66 04-30
Waterloo 42.49 -92.34 05-05
Mason City 43.15 -93.20 05-08
Davenport 41.52 -90.58 04-25
Council Bluffs 41.26 -95.86 04-25
Ottumwa 41.02 -92.41 04-20
Spencer 43.14 -95.14 05-08
Fort Dodge 42.50 -94.17 05-05
Decorah 43.30 -91.79 05-08
Burlington 40.81 -91.11 04-20
Lamoni 40.62 -93.93 04-20
Ames 42.03 -93.62 05-01
Carroll 42.07 -94.87 05-01
Le Mars 42.79 -96.17 05-05
Creston 41.06 -94.36 04-25
Shenandoah 40.77 -95.37 04-20
Marshalltown 42.05 -92.91 05-01
Iowa City 41.66 -91.53 04-25
Charles City 43.07 -92.67 05-08
Estherville 43.40 -94.83 05-10
Storm Lake 42.64 -95.21 05-05
Atlantic 41.40 -95.01 04-28
Washington 41.30 -91.69 04-22
Keokuk 40.40 -91.38 04-15
Oskaloosa 41.30 -92.64 04-22
Red Oak 41.01 -95.23 04-25
Denison 42.02 -95.36 05-01
Algona 43.07 -94.23 05-08
Emmetsburg 43.11 -94.68 05-08
Cherokee 42.75 -95.55 05-05
Sheldon 43.18 -95.86 05-08
Rock Rapids 43.43 -96.17 05-10
Sibley 43.40 -95.75 05-10
Onawa 42.03 -96.10 04-28
Harlan 41.65 -95.33 04-30
Audubon 41.72 -94.93 05-01
Jefferson 42.02 -94.38 05-01
Boone 42.06 -93.88 05-01
Webster City 42.47 -93.82 05-05
Eldora 42.36 -93.10 05-05
Hampton 42.74 -93.20 05-05
Waverly 42.73 -92.48 05-05
New Hampton 43.06 -92.32 05-08
Cresco 43.38 -92.11 05-10
Waukon 43.27 -91.48 05-08
Elkader 42.85 -91.41 05-05
Manchester 42.48 -91.46 05-03
Independence 42.47 -91.89 05-03
Anamosa 42.11 -91.29 04-30
Maquoketa 42.07 -90.67 04-30
Clinton 41.84 -90.19 04-28
Tipton 41.77 -91.13 04-28
Muscatine 41.42 -91.04 04-22
Grinnell 41.74 -92.72 04-28
Newton 41.70 -93.05 04-28
Knoxville 41.32 -93.11 04-22
Indianola 41.36 -93.56 04-22
Winterset 41.33 -94.01 04-25
Adel 41.61 -94.02 04-25
Chariton 41.02 -93.31 04-22
Osceola 41.03 -93.77 04-22
Corydon 40.76 -93.32 04-20
Centerville 40.73 -92.87 04-20
Bloomfield 40.75 -92.42 04-18
Fairfield 41.01 -91.96 04-20
Mount Pleasant 40.96 -91.55 04-20
Sigourney 41.33 -92.20 04-25
Clarinda 40.74 -95.04 04-22
Bedford 40.67 -94.72 04-22
Mount Ayr 40.71 -94.24 04-22
Corning 40.99 -94.74 04-25
Greenfield 41.31 -94.46 04-28
Guthrie Center 41.68 -94.50 04-30
Logan 41.64 -95.79 04-28
Sac City 42.42 -94.99 05-03
Rockwell City 42.40 -94.63 05-03
Ida Grove 42.34 -95.47 05-03
Primghar 43.09 -95.63 05-08
Pocahontas 42.74 -94.67 05-05
Garner 43.10 -93.60 05-08
Forest City 43.26 -93.64 05-08
Northwood 43.44 -93.22 05-10
Osage 43.28 -92.81 05-10
Allison 42.75 -92.80 05-05
Toledo 41.99 -92.58 05-01
Marengo 41.80 -92.07 04-30
Vinton 42.17 -92.02 05-01
# KS
Wichita 37.69 -97.34 04-10
Topeka 39.05 -95.68 04-15
Dodge City 37.75 -100.02 04-20
Goodland 39.35 -101.71 05-05
Garden City 37.97 -100.87 04-25
Salina 38.84 -97.61 04-15
Hays 38.88 -99.33 04-25
Concordia 39.57 -97.66 04-20
Emporia 38.40 -96.18 04-15
Chanute 37.68 -95.46 04-10
Liberal 37.04 -100.92 04-20
Colby 39.40 -101.05 05-01
Manhattan 39.18 -96.57 04-20
Coffeyville 37.04 -95.62 04-05
Pittsburg 37.41 -94.70 04-08
Great Bend 38.36 -98.76 04-20
Hutchinson 38.06 -97.93 04-12
Norton 39.83 -99.89 04-30
Oakley 39.13 -100.86 05-01
Tribune 38.47 -101.75 05-05
Elkhart 37.00 -101.89 04-25
Medicine Lodge 37.28 -98.58 04-10
Kansas City 39.11 -94.63 04-10
Lawrence 38.97 -95.24 04-15
Fort Scott 37.84 -94.71 04-10
Marysville 39.84 -96.65 04-25
Smith Center 39.78 -98.78 04-28
Russell 38.90 -98.86 04-25
Ness City 38.45 -99.91 04-25
Ashland 37.19 -99.77 04-15
Winfield 37.24 -96.99 04-08
Abilene 38.92 -97.21 04-18
Belleville 39.82 -97.63 04-25
Hiawatha 39.85 -95.54 04-22
St. Francis 39.77 -101.80 05-05
Scott City 38.48 -100.91 04-30
Ulysses 37.58 -101.36 04-25
Atwood 39.81 -101.04 05-01
Oberlin 39.82 -100.53 04-30
Phillipsburg 39.76 -99.32 04-28
Mankato 39.79 -98.21 04-25
Washington 39.82 -97.05 04-22
Seneca 39.83 -96.06 04-22
Troy 39.78 -95.09 04-18
Atchison 39.56 -95.12 04-15
Holton 39.47 -95.74 04-18
Olathe 38.88 -94.82 04-12
Paola 38.57 -94.88 04-12
Garnett 38.28 -95.24 04-12
Ottawa 38.62 -95.27 04-15
Iola 37.92 -95.40 04-10
Yates Center 37.88 -95.73 04-12
Eureka 37.82 -96.29 04-12
El Dorado 37.82 -96.86 04-12
Newton 38.05 -97.35 04-12
McPherson 38.37 -97.66 04-15
Marion 38.35 -97.02 04-15
Council Grove 38.66 -96.49 04-15
Cottonwood Falls 38.37 -96.54 04-15
Junction City 39.03 -96.83 04-18
Clay Center 39.38 -97.12 04-20
Minneapolis 39.12 -97.71 04-20
Beloit 39.46 -98.11 04-22
Osborne 39.44 -98.70 04-25
Lincoln 39.04 -98.15 04-20
Ellsworth 38.73 -98.23 04-18
Lyons 38.35 -98.20 04-15
Larned 38.18 -99.10 04-20
Kinsley 37.92 -99.41 04-20
Pratt 37.64 -98.74 04-15
Kingman 37.65 -98.11 04-12
Anthony 37.15 -98.03 04-08
Wellington 37.27 -97.40 04-08
Independence 37.22 -95.71 04-05
Columbus 37.17 -94.84 04-08
Oswego 37.17 -95.11 04-08
Sedan 37.13 -96.19 04-08
Howard 37.47 -96.26 04-10
Coldwater 37.27 -99.33 04-15
Greensburg 37.60 -99.29 04-18
Meade 37.29 -100.34 04-20
Hugoton 37.18 -101.35 04-25
Johnson 37.57 -101.75 04-28
Lakin 37.94 -101.26 04-28
Syracuse 37.98 -101.75 04-30
Leoti 38.48 -101.36 05-01
Dighton 38.48 -100.47 04-28
Jetmore 38.08 -99.89 04-22
Cimarron 37.81 -100.35 04-22
Sublette 37.48 -100.84 04-22
WaKeeney 39.03 -99.88 04-28
Gove 38.96 -100.49 04-30
Hill City 39.36 -99.84 04-28
Stockton 39.44 -99.27 04-28
Sharon Springs 38.90 -101.75 05-05
La Crosse 38.53 -99.31 04-22
Burlington 38.19 -95.74 04-12
# KY
Louisville 38.25 -85.76 04-05
Lexington 38.04 -84.50 04-15
Bowling Green 36.99 -86.44 04-10
Paducah 37.08 -88.60 04-05
London 37.13 -84.08 04-25
Jackson 37.55 -83.38 04-25
Covington 39.08 -84.51 04-15
Owensboro 37.77 -87.11 04-10
Ashland 38.48 -82.64 04-25
Pikeville 37.48 -82.52 04-20
Somerset 37.09 -84.60 04-20
Hopkinsville 36.87 -87.49 04-08
Elizabethtown 37.69 -85.86 04-15
Frankfort 38.20 -84.87 04-15
Maysville 38.64 -83.74 04-20
Middlesboro 36.61 -83.72 04-20
Harlan 36.84 -83.32 04-25
Glasgow 36.99 -85.91 04-12
Campbellsville 37.34 -85.34 04-15
Murray 36.61 -88.31 04-05
Morehead 38.18 -83.43 04-25
Hazard 37.25 -83.19 04-22
Madisonville 37.33 -87.50 04-10
Henderson 37.84 -87.59 04-08
Mayfield 36.74 -88.64 04-05
Russellville 36.85 -86.89 04-10
Leitchfield 37.48 -86.29 04-15
Hardinsburg 37.78 -86.46 04-15
Bardstown 37.81 -85.47 04-15
Danville 37.65 -84.77 04-15
Richmond 37.75 -84.29 04-15
Mount Sterling 38.06 -83.94 04-20
Paris 38.21 -84.25 04-18
Cynthiana 38.39 -84.29 04-18
Williamstown 38.64 -84.56 04-20
Carrollton 38.68 -85.18 04-12
Shelbyville 38.21 -85.22 04-15
Columbia 37.10 -85.31 04-15
Monticello 36.83 -84.85 04-20
Albany 36.69 -85.13 04-18
Tompkinsville 36.70 -85.69 04-15
Williamsburg 36.74 -84.16 04-20
Manchester 37.15 -83.76 04-25
Hyden 37.16 -83.37 04-25
Whitesburg 37.12 -82.83 04-25
Prestonsburg 37.67 -82.77 04-22
Paintsville 37.81 -82.81 04-22
Salyersville 37.75 -83.07 04-25
West Liberty 37.92 -83.26 04-25
Grayson 38.33 -82.95 04-25
Vanceburg 38.60 -83.32 04-22
Flemingsburg 38.42 -83.73 04-20
Inez 37.87 -82.54 04-22
Booneville 37.48 -83.68 04-25
Beattyville 37.57 -83.71 04-25
Stanton 37.85 -83.86 04-22
Greensburg 37.26 -85.50 04-15
Brandenburg 38.00 -86.17 04-12
Morgantown 37.23 -86.68 04-12
Greenville 37.20 -87.18 04-10
Princeton 37.11 -87.88 04-08
Marion 37.33 -88.08 04-08
Cadiz 36.87 -87.84 04-08
Benton 36.86 -88.35 04-05
Bardwell 36.87 -89.01 04-05
Hickman 36.57 -89.19 04-02
Elkton 36.81 -87.15 04-10
Scottsville 36.75 -86.19 04-12
# LA
New Orleans 29.95 -90.07 02-10
Baton Rouge 30.45 -91.15 02-28
Lafayette 30.22 -92.02 02-25
Lake Charles 30.23 -93.22 02-20
Shreveport 32.53 -93.75 03-10
Monroe 32.51 -92.12 03-15
Alexandria 31.31 -92.45 03-05
Houma 29.60 -90.72 02-05
Grand Isle 29.24 -90.00 01-15
Boothville 29.34 -89.41 01-20
Morgan City 29.70 -91.21 02-10
Cameron 29.80 -93.33 02-05
Abbeville 29.97 -92.13 02-15
Natchitoches 31.76 -93.09 03-10
Ruston 32.52 -92.64 03-20
Minden 32.62 -93.29 03-15
Leesville 31.14 -93.26 03-10
DeRidder 30.85 -93.29 03-05
Opelousas 30.53 -92.08 02-28
Hammond 30.50 -90.46 03-05
Bogalusa 30.79 -89.85 03-10
Slidell 30.28 -89.78 02-25
Covington 30.48 -90.10 03-05
Tallulah 32.41 -91.19 03-15
Homer 32.79 -93.06 03-20
Winnfield 31.93 -92.64 03-15
Jennings 30.22 -92.66 02-20
Thibodaux 29.80 -90.82 02-10
Chalmette 29.94 -89.96 02-05
New Iberia 30.00 -91.82 02-18
Franklinton 30.85 -90.15 03-10
Marksville 31.13 -92.07 03-05
Jonesville 31.63 -91.82 03-10
St. Francisville 30.78 -91.38 03-05
Lake Providence 32.81 -91.17 03-18
Bastrop 32.78 -91.91 03-18
Many 31.57 -93.48 03-10
Mansfield 32.04 -93.70 03-12
Coushatta 32.02 -93.34 03-12
Arcadia 32.55 -92.92 03-18
Farmerville 32.77 -92.41 03-18
Columbia 32.10 -92.08 03-15
Jena 31.68 -92.13 03-10
Harrisonburg 31.77 -91.82 03-10
Vidalia 31.57 -91.43 03-10
Ville Platte 30.69 -92.27 03-01
Oberlin 30.62 -92.76 03-01
Crowley 30.21 -92.37 02-22
St. Martinville 30.13 -91.83 02-20
Plaquemine 30.29 -91.23 02-25
Donaldsonville 30.10 -90.99 02-18
Napoleonville 29.94 -91.02 02-15
Gonzales 30.24 -90.92 02-25
Livingston 30.50 -90.75 03-05
Amite 30.73 -90.51 03-08
Greensburg 30.83 -90.67 03-10
Clinton 30.87 -91.02 03-08
New Roads 30.70 -91.44 03-01
Port Allen 30.45 -91.21 02-28
Hahnville 29.97 -90.41 02-10
LaPlace 30.07 -90.48 02-15
Gretna 29.91 -90.05 02-08
Pointe a la Hache 29.58 -89.80 01-25
Franklin 29.80 -91.50 02-15
Winnsboro 32.16 -91.72 03-15
Rayville 32.47 -91.76 03-15
Oak Grove 32.86 -91.39 03-18
St. Joseph 31.92 -91.23 03-12
Colfax 31.52 -92.71 03-08
Benton 32.69 -93.74 03-15
# ME
Portland 43.66 -70.26 05-05
Bangor 44.80 -68.77 05-10
Augusta 44.31 -69.78 05-05
Caribou 46.86 -68.01 05-25
Presque Isle 46.68 -68.02 05-25
Millinocket 45.66 -68.71 05-20
Rangeley 44.97 -70.64 06-05
Eastport 44.91 -66.99 05-10
Greenville 45.46 -69.59 06-01
Houlton 46.13 -67.84 05-25
Fort Kent 47.26 -68.59 05-30
Farmington 44.67 -70.15 05-20
Rockland 44.10 -69.11 05-05
Machias 44.72 -67.46 05-20
Skowhegan 44.77 -69.72 05-15
Lewiston 44.10 -70.21 05-05
Sanford 43.44 -70.77 05-10
Ellsworth 44.54 -68.42 05-15
Bar Harbor 44.39 -68.20 05-05
Dover-Foxcroft 45.18 -69.23 05-20
Jackman 45.63 -70.26 06-05
Allagash 47.08 -69.05 06-05
Clayton Lake 46.61 -69.52 06-10
Bethel 44.40 -70.79 05-25
Wiscasset 44.00 -69.67 05-08
Belfast 44.43 -69.01 05-10
Bath 43.91 -69.82 05-05
Kittery 43.09 -70.74 04-28
Danforth 45.66 -67.87 05-25
Patten 46.00 -68.45 05-28
Lincoln 45.36 -68.51 05-20
# MD
Baltimore 39.29 -76.61 04-10
Salisbury 38.36 -75.60 04-15
Hagerstown 39.64 -77.72 04-25
Cumberland 39.65 -78.76 04-30
Oakland 39.41 -79.41 05-20
Annapolis 38.98 -76.49 04-05
Frederick 39.41 -77.41 04-25
Ocean City 38.34 -75.08 04-05
Cambridge 38.56 -76.08 04-10
Leonardtown 38.29 -76.64 04-10
Westminster 39.58 -76.99 04-25
Elkton 39.61 -75.83 04-15
La Plata 38.53 -76.98 04-12
Easton 38.77 -76.08 04-12
Chestertown 39.21 -76.07 04-12
Centreville 39.04 -76.07 04-12
Denton 38.88 -75.83 04-15
Snow Hill 38.18 -75.39 04-15
Princess Anne 38.20 -75.69 04-12
Prince Frederick 38.54 -76.58 04-10
Upper Marlboro 38.82 -76.75 04-15
Rockville 39.08 -77.15 04-15
Ellicott City 39.27 -76.80 04-20
Bel Air 39.54 -76.35 04-20
Towson 39.40 -76.60 04-18
# MA
Boston 42.36 -71.06 04-05
Worcester 42.26 -71.80 04-30
Pittsfield 42.45 -73.25 05-15
Springfield 42.10 -72.59 04-25
Nantucket 41.28 -70.10 04-20
Hyannis 41.65 -70.28 04-20
Edgartown 41.39 -70.51 04-20
Fitchburg 42.58 -71.80 05-10
Greenfield 42.59 -72.60 05-05
New Bedford 41.64 -70.93 04-15
Plymouth 41.96 -70.67 04-30
Lowell 42.64 -71.32 04-30
Amherst 42.37 -72.52 05-05
North Adams 42.70 -73.11 05-15
Taunton 41.90 -71.09 04-30
Salem 42.52 -70.90 04-20
Dedham 42.25 -71.17 04-30
Barnstable 41.70 -70.30 04-25
Northampton 42.32 -72.63 05-01
# MI
*Detroit 42.33 -83.05 04-25
*Grand Rapids 42.96 -85.67 05-05
Lansing 42.73 -84.56 05-08
Flint 43.01 -83.69 05-05
Saginaw 43.42 -83.95 05-05
Kalamazoo 42.29 -85.59 05-01
Benton Harbor 42.12 -86.45 04-30
South Haven 42.40 -86.27 04-30
Muskegon 43.23 -86.25 05-05
Ludington 43.95 -86.45 05-10
Manistee 44.24 -86.32 05-12
Traverse City 44.76 -85.62 05-12
Alpena 45.06 -83.43 05-20
Gaylord 45.03 -84.67 06-01
Houghton Lake 44.31 -84.76 05-25
Cadillac 44.25 -85.40 05-25
Grayling 44.66 -84.71 06-05
Mio 44.65 -84.13 06-05
West Branch 44.28 -84.24 05-25
Sault Ste. Marie 46.50 -84.35 05-25
*Marquette 46.54 -87.40 05-20
Escanaba 45.75 -87.06 05-15
Ironwood 46.45 -90.17 05-25
Houghton 47.12 -88.57 05-25
Newberry 46.35 -85.51 06-01
Iron Mountain 45.82 -88.07 05-25
Menominee 45.11 -87.61 05-12
Munising 46.41 -86.65 05-25
Ontonagon 46.87 -89.31 05-20
Crystal Falls 46.10 -88.33 06-01
Watersmeet 46.27 -89.18 06-10
Port Huron 42.97 -82.42 05-05
Bad Axe 43.80 -83.00 05-10
Jackson 42.25 -84.40 05-05
Adrian 41.90 -84.04 05-01
Monroe 41.92 -83.40 04-28
Ann Arbor 42.28 -83.74 05-01
Pontiac 42.64 -83.29 05-03
Mount Clemens 42.60 -82.88 04-30
Battle Creek 42.32 -85.18 05-03
Coldwater 41.94 -85.00 05-05
Hillsdale 41.92 -84.63 05-08
Cassopolis 41.91 -86.01 05-03
Centreville 41.92 -85.53 05-05
Paw Paw 42.22 -85.89 05-03
Charlotte 42.56 -84.84 05-08
Howell 42.61 -83.93 05-10
St. Johns 43.00 -84.56 05-10
Big Rapids 43.70 -85.48 05-20
Mount Pleasant 43.60 -84.77 05-12
Alma 43.38 -84.66 05-10
Midland 43.62 -84.25 05-08
Bay City 43.59 -83.89 05-05
Standish 43.98 -83.96 05-12
Tawas City 44.27 -83.51 05-15
Harrisville 44.66 -83.29 05-18
Rogers City 45.42 -83.82 05-20
Cheboygan 45.65 -84.47 05-20
Petoskey 45.37 -84.96 05-15
Charlevoix 45.32 -85.26 05-12
Bellaire 44.98 -85.21 05-25
Frankfort 44.63 -86.23 05-10
Leland 45.02 -85.76 05-10
Beulah 44.63 -86.09 05-15
Fremont 43.47 -85.94 05-15
White Cloud 43.55 -85.77 05-20
Hastings 42.65 -85.29 05-08
Owosso 43.00 -84.17 05-08
Lapeer 43.05 -83.32 05-10
Caro 43.49 -83.40 05-10
Sandusky 43.42 -82.83 05-10
Ionia 42.99 -85.07 05-08
Stanton 43.29 -85.08 05-12
Ithaca 43.29 -84.61 05-10
Harrison 44.02 -84.80 05-22
Gladwin 43.98 -84.49 05-20
Clare 43.82 -84.77 05-18
Reed City 43.88 -85.51 05-22
Allegan 42.53 -85.86 05-05
Grand Haven 43.06 -86.23 05-03
St. Ignace 45.87 -84.73 05-20
Manistique 45.96 -86.25 05-20
Baraga 46.78 -88.49 05-25
Eagle River 47.41 -88.30 05-25
Stephenson 45.42 -87.61 05-18
Roscommon 44.50 -84.59 06-01
Atlanta 45.00 -84.14 06-05
Oscoda 44.42 -83.33 05-18
Lincoln 44.69 -83.41 05-25
Kalkaska 44.73 -85.18 06-01
Lake City 44.34 -85.21 05-28
Baldwin 43.90 -85.85 05-25
Hart 43.70 -86.36 05-12
Pentwater 43.78 -86.43 05-10
# MN
*Minneapolis 44.98 -93.27 05-01
*St. Paul 44.95 -93.09 05-01
*St. Cloud 45.56 -94.16 05-15
*Duluth 46.79 -92.10 05-20
*International Falls 48.60 -93.41 05-28
*Bemidji 47.47 -94.88 05-25
*Brainerd 46.36 -94.20 05-20
*Rochester 44.02 -92.47 05-05
Mankato 44.16 -94.00 05-05
Worthington 43.62 -95.60 05-05
Fergus Falls 46.28 -96.08 05-12
Moorhead 46.87 -96.77 05-10
Crookston 47.77 -96.61 05-15
Hibbing 47.43 -92.94 06-01
Ely 47.90 -91.87 05-30
Grand Marais 47.75 -90.33 05-28
Roseau 48.85 -95.76 05-25
Thief River Falls 48.12 -96.18 05-20
Alexandria 45.89 -95.38 05-12
Willmar 45.12 -95.04 05-08
Marshall 44.45 -95.79 05-05
Albert Lea 43.65 -93.37 05-05
Austin 43.67 -92.97 05-05
Tower 47.81 -92.28 06-05
Winona 44.05 -91.64 04-28
Red Wing 44.56 -92.53 05-01
Park Rapids 46.92 -95.06 05-28
Detroit Lakes 46.82 -95.85 05-18
Wadena 46.44 -95.14 05-18
Little Falls 45.98 -94.36 05-15
Aitkin 46.53 -93.71 05-25
*Grand Rapids 47.24 -93.53 05-28
Cloquet 46.72 -92.46 05-25
Two Harbors 47.02 -91.67 05-25
Baudette 48.71 -94.60 05-28
Warroad 48.91 -95.31 05-25
Hallock 48.77 -96.95 05-20
Morris 45.59 -95.91 05-10
Montevideo 44.95 -95.72 05-05
Redwood Falls 44.54 -95.12 05-05
New Ulm 44.31 -94.46 05-05
Fairmont 43.65 -94.46 05-05
Pipestone 44.00 -96.32 05-08
Glenwood 45.65 -95.39 05-12
Mora 45.88 -93.29 05-20
Pine City 45.83 -92.97 05-15
Cambridge 45.57 -93.22 05-12
Hinckley 46.01 -92.94 05-20
Walker 47.10 -94.59 05-25
Mahnomen 47.32 -95.97 05-20
Ada 47.30 -96.52 05-15
Cass Lake 47.38 -94.60 05-28
Isabel 47.62 -91.36 06-10
Embarrass 47.66 -92.20 06-10
Lakefield 43.68 -95.17 05-05
Wabasha 44.38 -92.03 05-01
Hutchinson 44.89 -94.37 05-08
Litchfield 45.13 -94.53 05-10
Elbow Lake 45.99 -95.98 05-12
Wheaton 45.80 -96.50 05-10
Appleton 45.20 -96.02 05-08
Faribault 44.29 -93.27 05-05
Owatonna 44.08 -93.23 05-05
Preston 43.67 -92.08 05-08
Caledonia 43.63 -91.50 05-05
Princeton 45.57 -93.58 05-12
Long Prairie 45.97 -94.87 05-15
Sauk Centre 45.74 -94.95 05-12
Benson 45.31 -95.60 05-08
Bagley 47.52 -95.40 05-25
Fosston 47.58 -95.75 05-22
Warren 48.20 -96.77 05-18
Argyle 48.33 -96.82 05-18
Karlstad 48.58 -96.52 05-22
Red Lake 47.88 -95.02 05-25
Kelliher 47.94 -94.45 05-30
Blackduck 47.73 -94.55 05-30
Northome 47.87 -94.28 06-01
Orr 48.05 -92.83 06-01
Cook 47.85 -92.69 06-01
Virginia 47.52 -92.54 05-28
Silver Bay 47.29 -91.26 05-25
Moose Lake 46.45 -92.76 05-25
McGregor 46.61 -93.31 05-28
Hill City 46.99 -93.60 05-30
Pine River 46.72 -94.40 05-25
Staples 46.36 -94.79 05-20
Perham 46.59 -95.57 05-20
Henning 46.32 -95.44 05-18
Breckenridge 46.26 -96.59 05-10
Ortonville 45.30 -96.44 05-08
Madison 45.01 -96.19 05-08
Canby 44.71 -96.28 05-08
Ivanhoe 44.46 -96.25 05-08
Slayton 43.99 -95.76 05-08
Luverne 43.65 -96.21 05-05
Jackson 43.62 -94.99 05-05
Blue Earth 43.64 -94.10 05-05
Windom 43.87 -95.12 05-05
St. James 43.98 -94.63 05-05
Glencoe 44.77 -94.15 05-08
Gaylord 44.55 -94.22 05-05
Le Center 44.39 -93.73 05-05
Waseca 44.08 -93.51 05-05
Olivia 44.78 -94.99 05-08
Granite Falls 44.81 -95.55 05-05
Buffalo 45.17 -93.87 05-10
Elk River 45.30 -93.57 05-10
Anoka 45.20 -93.39 05-05
Center City 45.39 -92.82 05-10
Stillwater 45.06 -92.81 05-05
Hastings 44.74 -92.85 05-03
Shakopee 44.80 -93.53 05-03
Chaska 44.79 -93.60 05-03
Foley 45.66 -93.91 05-15
Milaca 45.76 -93.65 05-15
Onamia 46.07 -93.67 05-20
# MS
Jackson 32.30 -90.18 03-20
Gulfport 30.37 -89.09 02-20
Biloxi 30.40 -88.89 02-15
Pascagoula 30.37 -88.56 02-20
Bay St. Louis 30.31 -89.33 02-20
Hattiesburg 31.33 -89.29 03-10
Meridian 32.36 -88.70 03-20
Tupelo 34.26 -88.70 04-01
Greenville 33.41 -91.06 03-20
Natchez 31.56 -91.40 03-10
Columbus 33.50 -88.43 03-25
Oxford 34.37 -89.52 04-01
Clarksdale 34.20 -90.57 03-25
Vicksburg 32.35 -90.88 03-15
McComb 31.24 -90.45 03-10
Laurel 31.69 -89.13 03-15
Corinth 34.93 -88.52 04-05
Starkville 33.45 -88.82 03-25
Grenada 33.77 -89.81 03-25
Greenwood 33.52 -90.18 03-22
Picayune 30.53 -89.68 03-05
Wiggins 30.86 -89.14 03-05
Lucedale 30.92 -88.59 03-05
Kosciusko 33.06 -89.59 03-25
Louisville 33.12 -89.06 03-25
Brookhaven 31.58 -90.44 03-15
Columbia 31.25 -89.84 03-10
Philadelphia 32.77 -89.12 03-25
Holly Springs 34.77 -89.45 04-01
Booneville 34.66 -88.57 04-03
Yazoo City 32.86 -90.41 03-20
Hazlehurst 31.86 -90.39 03-15
Waynesboro 31.67 -88.65 03-12
Southaven 34.99 -90.01 03-28
Batesville 34.31 -89.94 03-28
Iuka 34.81 -88.19 04-05
Ripley 34.73 -88.95 04-02
Pontotoc 34.25 -89.01 04-01
Houston 33.90 -89.00 03-28
Aberdeen 33.82 -88.54 03-28
West Point 33.61 -88.65 03-25
Ackerman 33.31 -89.17 03-25
Winona 33.48 -89.73 03-25
Indianola 33.45 -90.66 03-22
Cleveland 33.74 -90.72 03-25
Tunica 34.69 -90.38 03-28
Carthage 32.73 -89.54 03-22
Forest 32.36 -89.47 03-20
Decatur 32.44 -89.11 03-20
DeKalb 32.77 -88.65 03-22
Quitman 32.04 -88.73 03-15
Mendenhall 31.96 -89.87 03-15
Raleigh 32.03 -89.52 03-15
Bay Springs 31.98 -89.29 03-15
Prentiss 31.60 -89.87 03-12
Monticello 31.55 -90.11 03-12
Tylertown 31.12 -90.14 03-10
Liberty 31.16 -90.81 03-10
Woodville 31.10 -91.30 03-08
Fayette 31.71 -91.06 03-12
Port Gibson 31.96 -90.98 03-15
Purvis 31.14 -89.41 03-08
Poplarville 30.84 -89.53 03-08
Leakesville 31.16 -88.56 03-08
Collins 31.65 -89.56 03-12
# MO
St. Louis 38.63 -90.20 04-05
Kansas City 39.10 -94.58 04-10
Springfield 37.21 -93.29 04-15
Columbia 38.95 -92.33 04-10
Joplin 37.08 -94.51 04-10
Cape Girardeau 37.31 -89.52 04-05
Kirksville 40.19 -92.58 04-20
St. Joseph 39.77 -94.85 04-15
West Plains 36.73 -91.85 04-15
Poplar Bluff 36.76 -90.39 04-01
Hannibal 39.71 -91.36 04-15
Jefferson City 38.58 -92.17 04-10
Rolla 37.95 -91.77 04-15
Sedalia 38.70 -93.23 04-12
Chillicothe 39.80 -93.55 04-18
Maryville 40.35 -94.87 04-20
Kennett 36.24 -90.06 03-30
Sikeston 36.88 -89.59 04-01
Lebanon 37.68 -92.66 04-18
Nevada 37.84 -94.35 04-10
Macon 39.74 -92.47 04-18
Mexico 39.17 -91.88 04-15
Farmington 37.78 -90.42 04-12
Ava 36.95 -92.66 04-18
Doniphan 36.62 -90.82 04-08
Salem 37.64 -91.54 04-18
Warsaw 38.24 -93.38 04-12
Bethany 40.27 -94.03 04-20
Memphis 40.46 -92.17 04-22
Camdenton 38.01 -92.74 04-15
Branson 36.64 -93.22 04-12
Cassville 36.68 -93.87 04-15
Marshall 39.12 -93.20 04-12
Van Buren 37.00 -91.01 04-15
Rock Port 40.41 -95.52 04-20
Tarkio 40.44 -95.38 04-20
Albany 40.25 -94.33 04-20
Princeton 40.40 -93.58 04-20
Unionville 40.48 -93.00 04-22
Lancaster 40.52 -92.53 04-22
Kahoka 40.42 -91.72 04-20
Edina 40.17 -92.17 04-20
Palmyra 39.79 -91.52 04-18
Paris 39.48 -92.00 04-15
Shelbyville 39.81 -92.04 04-18
Bowling Green 39.34 -91.19 04-15
Troy 38.98 -90.98 04-12
Warrenton 38.81 -91.14 04-12
Hermann 38.70 -91.44 04-10
Union 38.45 -91.01 04-10
Hillsboro 38.23 -90.56 04-10
Ste. Genevieve 37.98 -90.04 04-08
Perryville 37.72 -89.86 04-08
Jackson 37.38 -89.67 04-05
Benton 37.10 -89.56 04-02
Charleston 36.92 -89.35 04-01
New Madrid 36.59 -89.53 03-30
Caruthersville 36.19 -89.66 03-28
Bloomfield 36.89 -89.93 04-02
Dexter 36.80 -89.96 04-02
Marble Hill 37.31 -89.97 04-08
Fredericktown 37.56 -90.29 04-10
Greenville 37.13 -90.45 04-08
Ironton 37.60 -90.63 04-12
Potosi 37.94 -90.79 04-12
Steelville 37.97 -91.35 04-15
Houston 37.33 -91.96 04-18
Eminence 37.15 -91.36 04-15
Alton 36.69 -91.40 04-12
Gainesville 36.60 -92.43 04-15
Forsyth 36.69 -93.12 04-12
Galena 36.81 -93.46 04-15
Hartville 37.25 -92.51 04-18
Marshfield 37.34 -92.91 04-18
Buffalo 37.64 -93.09 04-15
Bolivar 37.61 -93.41 04-15
Stockton 37.70 -93.80 04-12
Greenfield 37.42 -93.84 04-12
Mount Vernon 37.10 -93.82 04-15
Neosho 36.87 -94.37 04-12
Pineville 36.59 -94.38 04-15
Lamar 37.50 -94.28 04-12
Butler 38.26 -94.33 04-10
Clinton 38.37 -93.78 04-12
Harrisonville 38.65 -94.35 04-10
Lexington 39.18 -93.88 04-10
Richmond 39.28 -93.98 04-12
Liberty 39.25 -94.42 04-10
Platte City 39.37 -94.78 04-12
Plattsburg 39.57 -94.45 04-15
Gallatin 39.91 -93.96 04-18
Savannah 39.94 -94.83 04-18
Oregon 39.99 -95.14 04-18
Carrollton 39.36 -93.50 04-12
Keytesville 39.43 -92.94 04-12
Huntsville 39.44 -92.54 04-15
Fayette 39.15 -92.68 04-12
Boonville 38.97 -92.74 04-10
Fulton 38.85 -91.95 04-12
Linn 38.48 -91.85 04-12
Vienna 38.19 -91.95 04-15
Tuscumbia 38.23 -92.46 04-15
Versailles 38.43 -92.84 04-12
Osceola 38.05 -93.70 04-12
Hermitage 37.94 -93.32 04-15
# MT
*Great Falls 47.50 -111.30 05-15
*Billings 45.78 -108.50 05-10
*Missoula 46.87 -113.99 05-20
*Helena 46.59 -112.04 05-20
*Bozeman 45.68 -111.04 05-25
*Butte 46.00 -112.53 06-10
*Kalispell 48.20 -114.31 05-25
*Havre 48.55 -109.68 05-15
*Glasgow 48.20 -106.64 05-15
*Miles City 46.41 -105.84 05-05
*Lewistown 47.06 -109.43 05-25
*Glendive 47.11 -104.71 05-10
*Dillon 45.22 -112.64 06-01
West Yellowstone 44.66 -111.10 06-25
*Livingston 45.66 -110.56 05-20
Cut Bank 48.63 -112.33 05-28
Wolf Point 48.09 -105.64 05-15
*Sidney 47.72 -104.16 05-15
Baker 46.37 -104.28 05-15
*Hamilton 46.25 -114.16 05-25
*Libby 48.39 -115.56 05-25
Red Lodge 45.19 -109.25 06-05
Big Timber 45.83 -109.95 05-20
Plentywood 48.77 -104.56 05-20
Malta 48.36 -107.87 05-15
Jordan 47.32 -106.91 05-15
White Sulphur Springs 46.55 -110.90 06-05
Philipsburg 46.33 -113.29 06-15
Ennis 45.35 -111.73 06-05
Chinook 48.59 -109.23 05-15
Roundup 46.45 -108.54 05-15
Hardin 45.73 -107.61 05-10
Broadus 45.44 -105.41 05-20
Ekalaka 45.89 -104.55 05-20
Forsyth 46.27 -106.68 05-10
Circle 47.42 -105.59 05-18
Winnett 47.00 -108.35 05-20
Harlowton 46.43 -109.83 05-28
Townsend 46.32 -111.52 05-25
Deer Lodge 46.40 -112.73 06-05
Anaconda 46.13 -112.94 06-05
Boulder 46.24 -112.12 06-01
Virginia City 45.29 -111.94 06-05
Conrad 48.17 -111.95 05-20
Choteau 47.81 -112.18 05-25
Shelby 48.51 -111.86 05-25
Browning 48.56 -113.01 06-10
*Polson 47.69 -114.16 05-15
Thompson Falls 47.60 -115.35 05-15
Superior 47.19 -114.89 05-25
Fort Benton 47.82 -110.67 05-15
Stanford 47.15 -110.22 05-25
Scobey 48.79 -105.42 05-20
Terry 46.79 -105.31 05-10
Wibaux 46.99 -104.19 05-15
Columbus 45.64 -109.25 05-15
Lodge Grass 45.31 -107.37 05-20
Ryegate 46.30 -109.26 05-20
Seeley Lake 47.18 -113.48 06-20
Lincoln 46.95 -112.68 06-20
Augusta 47.49 -112.39 05-28
Gardiner 45.03 -110.71 05-25
Cooke City 45.02 -109.93 07-01
Wisdom 45.62 -113.45 07-01
Jackson 45.37 -113.41 07-01
Eureka 48.88 -115.05 05-28
Whitefish 48.41 -114.34 05-28
Poplar 48.11 -105.20 05-15
Culbertson 48.14 -104.51 05-15
Zortman 47.92 -108.53 05-25
Big Sandy 48.18 -110.11 05-20
Geraldine 47.60 -110.27 05-20
Denton 47.32 -109.95 05-25
Hysham 46.29 -107.23 05-10
Ashland 45.59 -106.27 05-20
Colstrip 45.88 -106.62 05-15
# NE
*Omaha 41.26 -95.93 04-20
*Lincoln 40.81 -96.70 04-20
Grand Island 40.93 -98.34 04-30
North Platte 41.12 -100.77 05-10
Scottsbluff 41.87 -103.67 05-10
Valentine 42.87 -100.55 05-12
Norfolk 42.03 -97.42 05-01
Alliance 42.10 -102.87 05-15
Sidney 41.14 -102.98 05-10
McCook 40.20 -100.63 05-01
Kearney 40.70 -99.08 05-01
Chadron 42.83 -103.00 05-15
O'Neill 42.46 -98.65 05-05
Imperial 40.52 -101.64 05-05
Falls City 40.06 -95.60 04-15
Broken Bow 41.40 -99.64 05-08
Ainsworth 42.55 -99.86 05-10
Ogallala 41.13 -101.72 05-08
Hastings 40.59 -98.39 04-28
Columbus 41.43 -97.37 04-28
Beatrice 40.27 -96.75 04-20
Hebron 40.17 -97.59 04-25
Red Cloud 40.09 -98.52 04-28
Holdrege 40.44 -99.37 04-30
Thedford 41.98 -100.58 05-15
Mullen 42.04 -101.04 05-15
Hyannis 42.00 -101.76 05-18
Gordon 42.80 -102.20 05-15
Harrison 42.69 -103.88 05-20
Kimball 41.24 -103.66 05-15
Bridgeport 41.67 -103.10 05-10
Oshkosh 41.40 -102.34 05-10
Arthur 41.57 -101.69 05-15
Tryon 41.55 -100.96 05-12
Burwell 41.78 -99.13 05-08
Ord 41.60 -98.93 05-05
Albion 41.69 -98.00 05-02
Wayne 42.23 -97.02 05-02
Hartington 42.62 -97.26 05-05
Bassett 42.58 -99.54 05-10
Springview 42.82 -99.75 05-10
Butte 42.91 -98.85 05-08
York 40.87 -97.59 04-25
Nebraska City 40.68 -95.86 04-18
Benkelman 40.05 -101.53 05-02
Trenton 40.18 -101.01 05-02
Lexington 40.78 -99.74 05-03
Stapleton 41.48 -100.51 05-12
Wahoo 41.21 -96.62 04-25
Tekamah 41.78 -96.22 04-28
Fremont 41.43 -96.50 04-25
Schuyler 41.45 -97.06 04-28
David City 41.25 -97.13 04-28
Seward 40.91 -97.10 04-25
Wilber 40.48 -96.96 04-22
Geneva 40.53 -97.60 04-25
Aurora 40.87 -98.00 04-28
Central City 41.12 -98.00 04-30
St. Paul 41.21 -98.46 05-01
Loup City 41.28 -98.97 05-05
Greeley 41.55 -98.53 05-03
Neligh 42.13 -98.03 05-03
Madison 41.83 -97.46 05-01
Pender 42.11 -96.71 05-01
Dakota City 42.42 -96.42 05-01
Ponca 42.56 -96.71 05-02
Center 42.61 -97.88 05-05
Bartlett 41.88 -98.55 05-05
Taylor 41.77 -99.38 05-08
Brewster 41.94 -99.86 05-10
Gandy 41.69 -100.09 05-10
Gothenburg 40.93 -100.16 05-05
Minden 40.50 -98.95 04-30
Franklin 40.10 -98.95 04-28
Alma 40.10 -99.36 04-30
Beaver City 40.14 -99.83 04-30
Elwood 40.59 -99.86 05-02
Grant 40.84 -101.73 05-08
Chappell 41.09 -102.47 05-10
Harrisburg 41.55 -103.74 05-15
Rushville 42.72 -102.46 05-15
Hay Springs 42.68 -102.69 05-15
Merriman 42.92 -101.70 05-15
Auburn 40.39 -95.84 04-18
Tecumseh 40.37 -96.20 04-20
Pawnee City 40.11 -96.15 04-20
Papillion 41.15 -96.04 04-22
Plattsmouth 41.01 -95.88 04-20
Fairbury 40.14 -97.18 04-22
Clay Center 40.52 -98.06 04-28
Nelson 40.20 -98.07 04-25
# NV
*Reno 39.53 -119.81 05-15
*Las Vegas 36.17 -115.14 02-15
*Elko 40.83 -115.76 06-05
*Ely 39.25 -114.89 06-10
*Winnemucca 40.97 -117.74 05-20
*Tonopah 38.07 -117.23 05-15
*Carson City 39.16 -119.77 05-25
*Fallon 39.47 -118.78 05-15
*Lovelock 40.18 -118.47 05-15
Austin 39.49 -117.07 06-01
Eureka 39.51 -115.96 06-10
*Pioche 37.93 -114.45 05-20
Caliente 37.61 -114.51 05-20
*Hawthorne 38.52 -118.62 05-01
Wells 41.11 -114.96 06-15
McDermitt 41.99 -117.72 05-25
Mesquite 36.81 -114.07 03-10
Laughlin 35.17 -114.57 02-01
Beatty 36.91 -116.76 04-10
Pahrump 36.21 -115.98 04-10
*Battle Mountain 40.64 -116.93 05-25
Owyhee 41.95 -116.10 06-10
Jackpot 41.98 -114.67 06-10
*Yerington 38.99 -119.16 05-15
Gerlach 40.65 -119.36 05-10
*Minden 38.95 -119.77 06-01
Goldfield 37.71 -117.24 05-15
Alamo 37.36 -115.16 04-25
Overton 36.54 -114.45 03-01
Round Mountain 38.71 -117.07 05-25
Duckwater 38.93 -115.71 06-01
Denio 41.99 -118.64 05-20
Orovada 41.57 -117.78 05-25
Mina 38.39 -118.11 05-05
Dyer 37.67 -118.07 05-25
Currant 38.74 -115.48 06-05
Lund 38.86 -115.01 06-05
Baker 39.01 -114.12 05-25
Montello 41.26 -114.20 06-05
Ruby Valley 40.54 -115.25 06-10
Carlin 40.71 -116.10 06-05
Virginia City 39.31 -119.65 05-25
# NH
Concord 43.21 -71.54 05-15
Manchester 42.99 -71.46 05-01
Berlin 44.47 -71.19 05-25
Keene 42.93 -72.28 05-15
Portsmouth 43.07 -70.76 04-30
Nashua 42.77 -71.47 05-05
Laconia 43.53 -71.47 05-12
Plymouth 43.76 -71.69 05-20
Lebanon 43.64 -72.25 05-15
Littleton 44.31 -71.77 05-22
Pittsburg 45.05 -71.39 06-05
Conway 43.98 -71.12 05-20
Colebrook 44.89 -71.50 05-30
Lancaster 44.49 -71.57 05-25
Ossipee 43.69 -71.12 05-18
Newport 43.37 -72.17 05-18
Rochester 43.30 -70.98 05-08
# NJ
Newark 40.74 -74.17 04-05
Trenton 40.22 -74.76 04-10
Atlantic City 39.36 -74.42 04-10
Cape May 38.94 -74.91 04-05
Sussex 41.21 -74.61 05-10
Morristown 40.80 -74.48 04-25
New Brunswick 40.49 -74.45 04-20
Toms River 39.95 -74.20 04-25
Hammonton 39.64 -74.80 04-25
Millville 39.40 -75.04 04-20
Belvidere 40.83 -75.08 05-01
Flemington 40.51 -74.86 04-28
Freehold 40.26 -74.27 04-20
Paterson 40.92 -74.17 04-15
Salem 39.57 -75.47 04-12
Mount Holly 39.99 -74.79 04-18
Hackensack 40.89 -74.04 04-10
Elizabeth 40.66 -74.21 04-05
Somerville 40.57 -74.61 04-22
Woodbury 39.84 -75.15 04-12
Camden 39.93 -75.12 04-08
Bridgeton 39.43 -75.23 04-18
# NM
*Albuquerque 35.08 -106.65 04-15
*Santa Fe 35.69 -105.94 05-05
*Las Cruces 32.32 -106.76 04-10
*Roswell 33.39 -104.52 04-05
*Farmington 36.73 -108.22 05-05
*Gallup 35.53 -108.74 05-20
*Taos 36.41 -105.57 05-25
*Clovis 34.40 -103.21 04-15
Tucumcari 35.17 -103.72 04-10
*Carlsbad 32.42 -104.23 03-30
Hobbs 32.70 -103.14 04-05
*Deming 32.27 -107.76 04-15
*Silver City 32.77 -108.28 05-01
*Socorro 34.06 -106.89 04-20
*Alamogordo 32.90 -105.96 04-05
Ruidoso 33.33 -105.67 05-25
*Raton 36.90 -104.44 05-15
*Las Vegas 35.59 -105.22 05-15
*Grants 35.15 -107.85 05-25
Chama 36.90 -106.58 06-10
Truth or Consequences 33.13 -107.25 04-10
Lordsburg 32.35 -108.71 04-10
Clayton 36.45 -103.18 05-01
Santa Rosa 34.94 -104.68 04-20
Reserve 33.71 -108.76 05-25
Cuba 36.02 -106.96 06-01
Artesia 32.84 -104.40 04-05
Portales 34.19 -103.33 04-15
Magdalena 34.12 -107.24 05-10
Los Alamos 35.88 -106.30 05-15
Espanola 35.99 -106.08 05-10
Quemado 34.34 -108.49 06-01
Mora 35.97 -105.33 06-01
Fort Sumner 34.47 -104.25 04-15
Carrizozo 33.64 -105.88 04-30
Estancia 34.76 -106.06 05-15
Mountainair 34.52 -106.24 05-10
Belen 34.66 -106.78 04-20
Los Lunas 34.81 -106.73 04-20
Springer 36.36 -104.60 05-10
Roy 35.94 -104.19 05-05
Lovington 32.94 -103.35 04-08
Tatum 33.26 -103.32 04-12
Cloudcroft 32.96 -105.74 06-05
Hatch 32.66 -107.16 04-15
Animas 31.95 -108.81 04-15
Jal 32.11 -103.19 04-01
Corona 34.25 -105.60 05-15
Vaughn 34.60 -105.21 05-01
Aztec 36.82 -107.99 05-10
Shiprock 36.79 -108.69 05-05
Crownpoint 35.68 -108.15 05-25
Zuni 35.07 -108.85 05-20
Datil 34.15 -107.84 05-30
Glenwood 33.32 -108.88 05-01
Tierra Amarilla 36.70 -106.55 06-10
Wagon Mound 36.01 -104.71 05-15
Des Moines 36.76 -103.83 05-15
Capitan 33.55 -105.57 05-15
Bernalillo 35.30 -106.55 04-25
Mosquero 35.78 -103.96 05-05
# NY
New York City 40.78 -73.97 04-01
Islip 40.73 -73.21 04-15
Riverhead 40.92 -72.66 04-25
Montauk 41.04 -71.95 04-20
Mineola 40.75 -73.64 04-10
Albany 42.65 -73.76 05-05
Poughkeepsie 41.70 -73.92 04-30
Syracuse 43.05 -76.15 04-30
Rochester 43.16 -77.61 05-03
Buffalo 42.89 -78.88 04-30
Elmira 42.09 -76.81 05-10
Binghamton 42.10 -75.91 05-05
Saranac Lake 44.33 -74.13 06-05
Watertown 43.97 -75.91 05-10
Massena 44.93 -74.89 05-12
Lake Placid 44.28 -73.98 06-01
Old Forge 43.71 -74.97 06-01
Plattsburgh 44.70 -73.45 05-10
Glens Falls 43.31 -73.64 05-12
Utica 43.10 -75.23 05-10
Ithaca 42.44 -76.50 05-15
Jamestown 42.10 -79.24 05-15
Olean 42.08 -78.43 05-25
Dansville 42.56 -77.70 05-10
Geneva 42.87 -76.98 05-01
Oswego 43.46 -76.51 05-05
Malone 44.85 -74.29 05-15
Canton 44.60 -75.17 05-15
Tupper Lake 44.22 -74.46 06-05
Lowville 43.79 -75.49 05-20
Cooperstown 42.70 -74.92 05-20
Oneonta 42.45 -75.06 05-20
Delhi 42.28 -74.92 05-25
Liberty 41.80 -74.75 05-20
Monticello 41.66 -74.69 05-20
Kingston 41.93 -74.00 05-05
Catskill 42.22 -73.86 05-05
Hudson 42.25 -73.79 05-05
Batavia 43.00 -78.19 05-05
Lockport 43.17 -78.69 04-30
Fredonia 42.44 -79.33 04-30
Norwich 42.53 -75.52 05-20
Cortland 42.60 -76.18 05-15
Hornell 42.33 -77.66 05-20
Wellsville 42.12 -77.95 05-25
Bath 42.34 -77.32 05-15
Penn Yan 42.66 -77.05 05-05
Newark 43.05 -77.10 05-05
Little Falls 43.04 -74.86 05-12
Amsterdam 42.94 -74.19 05-10
Saratoga Springs 43.08 -73.78 05-12
Indian Lake 43.78 -74.27 06-05
Elizabethtown 44.22 -73.59 05-25
Warrensburg 43.50 -73.77 05-20
Schoharie 42.67 -74.31 05-15
Walton 42.17 -75.13 05-25
White Plains 41.03 -73.76 04-20
Carmel 41.43 -73.68 05-01
Goshen 41.40 -74.32 05-01
Hamilton 42.83 -75.54 05-15
Owego 42.10 -76.26 05-10
Watkins Glen 42.38 -76.87 05-10
Auburn 42.93 -76.57 05-05
Canandaigua 42.89 -77.28 05-05
Geneseo 42.80 -77.82 05-05
Albion 43.25 -78.19 05-03
Belmont 42.22 -78.03 05-25
Little Valley 42.25 -78.80 05-22
Troy 42.73 -73.69 05-05
Schenectady 42.81 -73.94 05-05
Johnstown 43.01 -74.37 05-15
Hudson Falls 43.30 -73.58 05-12
Salem 43.17 -73.33 05-15
Pulaski 43.57 -76.13 05-12
Rome 43.21 -75.46 05-10
# NC
Raleigh 35.78 -78.64 04-10
Charlotte 35.23 -80.84 04-05
Greensboro 36.07 -79.79 04-10
Wilmington 34.23 -77.94 03-25
Asheville 35.60 -82.55 04-15
Boone 36.22 -81.67 05-10
Cape Hatteras 35.25 -75.53 03-05
Elizabeth City 36.29 -76.25 03-30
Fayetteville 35.05 -78.88 04-01
New Bern 35.11 -77.04 03-25
Hickory 35.73 -81.34 04-10
Franklin 35.18 -83.38 04-30
Morehead City 34.72 -76.73 03-15
Manteo 35.91 -75.67 03-20
Greenville 35.61 -77.37 04-01
Rocky Mount 35.94 -77.79 04-05
Lumberton 34.62 -79.01 04-01
Southport 33.92 -78.02 03-15
Winston-Salem 36.10 -80.24 04-12
Sparta 36.51 -81.12 05-10
Jefferson 36.42 -81.47 05-10
Banner Elk 36.16 -81.87 05-20
Burnsville 35.92 -82.30 05-05
Waynesville 35.49 -82.99 04-30
Murphy 35.09 -84.02 04-25
Highlands 35.05 -83.20 05-10
Brevard 35.23 -82.73 04-25
Bryson City 35.43 -83.45 04-25
Marion 35.68 -82.01 04-15
Mount Airy 36.50 -80.61 04-20
Roxboro 36.39 -78.98 04-12
Henderson 36.33 -78.40 04-10
Albemarle 35.35 -80.20 04-08
Laurinburg 34.77 -79.46 04-01
Whiteville 34.34 -78.70 03-30
Jacksonville 34.75 -77.43 03-28
Williamston 35.85 -77.06 04-02
Plymouth 35.87 -76.75 03-30
Wilkesboro 36.15 -81.16 04-20
Lenoir 35.91 -81.54 04-15
Shelby 35.29 -81.54 04-08
Sanford 35.48 -79.18 04-08
Asheboro 35.71 -79.81 04-12
Goldsboro 35.38 -77.99 04-02
Swan Quarter 35.41 -76.33 03-25
Currituck 36.45 -76.02 03-28
Edenton 36.06 -76.61 03-28
Windsor 35.99 -76.95 04-01
Jackson 36.39 -77.42 04-05
Halifax 36.33 -77.59 04-05
Warrenton 36.40 -78.16 04-10
Oxford 36.31 -78.59 04-10
Durham 35.99 -78.90 04-10
Hillsborough 36.08 -79.10 04-12
Graham 36.07 -79.40 04-12
Yanceyville 36.40 -79.34 04-12
Wentworth 36.40 -79.75 04-15
Danbury 36.41 -80.21 04-18
Yadkinville 36.13 -80.66 04-15
Dobson 36.40 -80.72 04-20
Mocksville 35.89 -80.56 04-12
Lexington 35.82 -80.25 04-10
Salisbury 35.67 -80.47 04-10
Concord 35.41 -80.58 04-08
Monroe 34.99 -80.55 04-05
Wadesboro 34.97 -80.08 04-05
Rockingham 34.94 -79.77 04-03
Troy 35.36 -79.89 04-08
Carthage 35.35 -79.42 04-05
Lillington 35.40 -78.82 04-05
Smithfield 35.51 -78.35 04-05
Nashville 35.97 -77.97 04-05
Tarboro 35.90 -77.54 04-03
Wilson 35.72 -77.92 04-03
Kinston 35.26 -77.58 03-30
Snow Hill 35.45 -77.67 04-01
Clinton 35.00 -78.32 04-01
Elizabethtown 34.63 -78.61 03-30
Burgaw 34.55 -77.93 03-30
Bolivia 34.07 -78.15 03-25
Kenansville 34.96 -77.96 03-30
Trenton 35.06 -77.35 03-28
Bayboro 35.14 -76.77 03-25
Beaufort 34.72 -76.66 03-15
Washington 35.55 -77.05 03-30
Columbia 35.92 -76.25 03-28
Hertford 36.19 -76.47 03-28
Gatesville 36.40 -76.75 04-01
Camden 36.33 -76.17 03-28
Pittsboro 35.72 -79.18 04-12
Louisburg 36.10 -78.30 04-08
Raeford 34.98 -79.22 04-02
Statesville 35.78 -80.89 04-12
Newton 35.67 -81.22 04-10
Lincolnton 35.47 -81.25 04-08
Gastonia 35.26 -81.19 04-05
Rutherfordton 35.37 -81.96 04-10
Columbus 35.25 -82.20 04-10
Hendersonville 35.32 -82.46 04-20
Morganton 35.75 -81.68 04-12
Taylorsville 35.92 -81.18 04-15
Newland 36.09 -81.93 05-15
Bakersville 36.02 -82.16 05-05
Marshall 35.80 -82.68 04-25
Robbinsville 35.32 -83.81 04-28
Hayesville 35.05 -83.82 04-25
Sylva 35.37 -83.23 04-25
# ND
Fargo 46.88 -96.79 05-10
Bismarck 46.81 -100.78 05-15
Grand Forks 47.93 -97.03 05-12
Minot 48.23 -101.30 05-15
Williston 48.15 -103.62 05-15
Dickinson 46.88 -102.79 05-20
Devils Lake 48.11 -98.86 05-18
Jamestown 46.91 -98.71 05-15
Langdon 48.76 -98.37 05-25
Bottineau 48.83 -100.45 05-20
Watford City 47.80 -103.28 05-20
Hettinger 46.00 -102.64 05-18
Bowman 46.18 -103.39 05-20
Wahpeton 46.27 -96.61 05-10
Rugby 48.37 -99.99 05-20
Valley City 46.92 -98.00 05-15
Carrington 47.45 -99.13 05-18
Harvey 47.77 -99.94 05-20
Mandan 46.83 -100.89 05-15
Beulah 47.26 -101.78 05-18
Mohall 48.76 -101.51 05-22
Crosby 48.91 -103.29 05-22
Stanley 48.32 -102.39 05-20
New Town 47.98 -102.49 05-18
Killdeer 47.37 -102.75 05-20
Mott 46.37 -102.33 05-18
Linton 46.27 -100.23 05-15
Ashley 46.03 -99.37 05-15
Ellendale 46.00 -98.53 05-12
Oakes 46.14 -98.09 05-12
Lisbon 46.44 -97.68 05-12
Cavalier 48.79 -97.62 05-18
Grafton 48.41 -97.41 05-15
Cando 48.49 -99.21 05-20
McClusky 47.49 -100.44 05-20
Washburn 47.29 -101.03 05-18
Steele 46.85 -99.92 05-18
Napoleon 46.51 -99.77 05-18
Beach 46.92 -104.00 05-20
Medora 46.91 -103.52 05-25
Hillsboro 47.40 -97.06 05-12
Cooperstown 47.44 -98.12 05-18
Fessenden 47.65 -99.63 05-20
Towner 48.35 -100.41 05-25
Rolla 48.86 -99.62 05-22
Kenmare 48.67 -102.08 05-20
Tioga 48.40 -102.94 05-20
Center 47.12 -101.30 05-18
Elgin 46.40 -101.85 05-20
Fort Yates 46.09 -100.63 05-12
Forman 46.11 -97.64 05-12
LaMoure 46.36 -98.29 05-15
Finley 47.51 -97.84 05-18
Minnewaukan 48.07 -99.25 05-20
Fort Totten 47.98 -98.99 05-18
Amidon 46.48 -103.32 05-22
# OH
Columbus 39.96 -83.00 04-20
Cincinnati 39.10 -84.51 04-15
Cleveland 41.50 -81.69 04-25
Toledo 41.65 -83.54 04-30
Dayton 39.76 -84.19 04-20
Akron 41.08 -81.52 04-30
Youngstown 41.10 -80.65 05-05
Mansfield 40.76 -82.52 05-05
Sandusky 41.45 -82.71 04-20
Zanesville 39.94 -82.01 04-30
Athens 39.33 -82.10 05-01
Findlay 41.04 -83.65 04-30
Lima 40.74 -84.11 04-25
Portsmouth 38.73 -83.00 04-20
Marietta 39.42 -81.45 04-25
Steubenville 40.36 -80.61 04-25
Wooster 40.80 -81.94 05-05
Ashtabula 41.87 -80.79 05-01
Chardon 41.58 -81.20 05-10
Defiance 41.28 -84.36 04-30
Bowling Green 41.37 -83.65 04-30
Marion 40.59 -83.13 04-28
Bellefontaine 40.36 -83.76 04-30
Urbana 40.11 -83.75 04-25
Greenville 40.10 -84.63 04-28
Hillsboro 39.20 -83.61 04-22
Chillicothe 39.33 -82.98 04-22
Lancaster 39.71 -82.60 04-25
Cambridge 40.03 -81.59 04-30
New Philadelphia 40.49 -81.45 04-30
Canton 40.80 -81.38 05-01
Millersburg 40.55 -81.92 05-05
Mount Vernon 40.39 -82.49 05-01
Norwalk 41.24 -82.62 05-01
Tiffin 41.11 -83.18 04-30
Bryan 41.47 -84.55 05-01
Van Wert 40.87 -84.58 04-28
Celina 40.55 -84.57 04-28
Wilmington 39.45 -83.83 04-22
Hamilton 39.40 -84.56 04-18
Gallipolis 38.81 -82.20 04-25
Ironton 38.54 -82.68 04-20
McArthur 39.25 -82.48 05-01
Woodsfield 39.76 -81.12 05-01
Caldwell 39.75 -81.52 04-30
Cadiz 40.27 -80.99 05-01
Lisbon 40.77 -80.77 05-05
Warren 41.24 -80.82 05-05
Painesville 41.72 -81.25 04-28
Elyria 41.37 -82.11 04-30
Medina 41.14 -81.86 05-03
Port Clinton 41.51 -82.94 04-20
Fremont 41.35 -83.12 04-28
Kenton 40.65 -83.61 04-30
Sidney 40.28 -84.16 04-28
Delaware 40.30 -83.07 04-28
Marysville 40.24 -83.37 04-28
London 39.89 -83.45 04-25
Washington Court House 39.54 -83.44 04-22
Circleville 39.60 -82.95 04-22
Logan 39.54 -82.41 05-01
Pomeroy 39.03 -82.03 04-25
Georgetown 38.86 -83.90 04-20
West Union 38.79 -83.55 04-20
Waverly 39.13 -82.99 04-25
Jackson 39.05 -82.64 04-28
Coshocton 40.27 -81.86 05-01
Newark 40.06 -82.40 04-28
Ottawa 41.02 -84.05 04-30
Wauseon 41.55 -84.14 05-02
Upper Sandusky 40.83 -83.28 04-30
Bucyrus 40.81 -82.98 05-01
Ashland 40.87 -82.32 05-03
McConnelsville 39.65 -81.85 04-30
St. Clairsville 40.08 -80.90 04-28
Troy 40.04 -84.20 04-25
Xenia 39.68 -83.93 04-22
Springfield 39.92 -83.81 04-25
Lebanon 39.43 -84.21 04-20
Batavia 39.08 -84.18 04-18
Eaton 39.74 -84.64 04-25
Paulding 41.14 -84.58 04-30
Napoleon 41.39 -84.13 04-30
Wapakoneta 40.57 -84.19 04-28
Jefferson 41.74 -80.77 05-05
Ravenna 41.16 -81.24 05-05
Carrollton 40.57 -81.09 05-03
Mount Gilead 40.55 -82.83 05-01
New Lexington 39.71 -82.21 04-30
# OK
Oklahoma City 35.47 -97.52 04-01
Tulsa 36.15 -95.99 04-01
Lawton 34.60 -98.39 03-30
Enid 36.40 -97.88 04-05
Guymon 36.68 -101.48 04-25
Boise City 36.73 -102.51 04-30
Woodward 36.43 -99.39 04-10
McAlester 34.93 -95.77 03-30
Ardmore 34.17 -97.14 03-25
Altus 34.64 -99.33 03-30
Ponca City 36.71 -97.09 04-05
Durant 33.99 -96.37 03-25
Idabel 33.90 -94.83 03-25
Poteau 35.05 -94.62 03-30
Muskogee 35.75 -95.37 04-01
Bartlesville 36.75 -95.98 04-05
Vinita 36.64 -95.15 04-08
Tahlequah 35.92 -94.97 04-08
Stillwater 36.12 -97.06 04-03
Shawnee 35.33 -96.93 04-01
Ada 34.77 -96.68 03-30
Duncan 34.50 -97.96 03-28
Clinton 35.52 -98.97 04-05
Elk City 35.41 -99.40 04-05
Cheyenne 35.61 -99.67 04-08
Buffalo 36.84 -99.63 04-12
Alva 36.80 -98.67 04-08
Beaver 36.82 -100.52 04-15
Hugo 34.01 -95.51 03-25
Atoka 34.39 -96.13 03-28
Antlers 34.23 -95.62 03-28
Hollis 34.69 -99.91 03-30
Mangum 34.87 -99.50 03-30
Kingfisher 35.86 -97.93 04-03
Guthrie 35.88 -97.43 04-03
Okmulgee 35.62 -95.96 04-01
Pawhuska 36.67 -96.34 04-05
Miami 36.87 -94.88 04-08
Sallisaw 35.46 -94.79 04-01
Wewoka 35.16 -96.49 03-30
Chickasha 35.05 -97.94 03-30
Anadarko 35.07 -98.24 03-30
Watonga 35.84 -98.41 04-05
Frederick 34.39 -99.02 03-28
Marietta 33.94 -97.12 03-25
Madill 34.09 -96.77 03-25
Pauls Valley 34.74 -97.22 03-30
Tishomingo 34.24 -96.68 03-28
Norman 35.22 -97.44 04-01
Purcell 35.01 -97.36 03-30
Chandler 35.70 -96.88 04-02
Cushing 35.98 -96.77 04-03
Pawnee 36.34 -96.80 04-05
Newkirk 36.88 -97.05 04-05
Medford 36.81 -97.73 04-05
Fairview 36.27 -98.48 04-08
Taloga 36.04 -98.96 04-08
Arnett 36.14 -99.77 04-12
Sayre 35.29 -99.64 04-05
Hobart 35.03 -99.09 03-30
Walters 34.36 -98.31 03-28
Waurika 34.17 -97.99 03-28
Sulphur 34.51 -96.97 03-30
Holdenville 35.08 -96.40 03-30
Okemah 35.43 -96.31 04-01
Sapulpa 35.99 -96.11 04-01
Claremore 36.31 -95.62 04-05
Nowata 36.70 -95.64 04-08
Pryor 36.31 -95.32 04-05
Jay 36.42 -94.80 04-10
Stilwell 35.81 -94.63 04-08
Wagoner 35.96 -95.37 04-03
Eufaula 35.29 -95.58 03-30
Stigler 35.25 -95.12 03-30
Wilburton 34.92 -95.32 03-30
Coalgate 34.54 -96.22 03-28
# OR
*Portland 45.52 -122.68 03-25
*Salem 44.94 -123.04 04-10
*Eugene 44.05 -123.09 04-15
*Medford 42.33 -122.87 05-01
*Bend 44.06 -121.31 06-05
*Burns 43.59 -119.05 06-05
*Klamath Falls 42.22 -121.78 06-01
*Pendleton 45.67 -118.79 04-20
Astoria 46.19 -123.83 03-25
Newport 44.64 -124.05 03-15
North Bend 43.41 -124.22 03-01
Brookings 42.05 -124.28 02-01
Gold Beach 42.41 -124.42 02-20
*Roseburg 43.22 -123.34 04-01
*Grants Pass 42.44 -123.33 04-30
*Baker City 44.77 -117.83 06-05
*La Grande 45.32 -118.09 05-15
*Ontario 44.03 -116.96 04-30
*The Dalles 45.59 -121.18 04-10
*Hood River 45.71 -121.51 04-20
Redmond 44.27 -121.17 06-01
Prineville 44.30 -120.83 05-30
*Lakeview 42.19 -120.35 06-05
*John Day 44.42 -118.95 05-25
*Enterprise 45.43 -117.28 06-05
Madras 44.63 -121.13 05-25
Tillamook 45.46 -123.84 04-10
*Corvallis 44.56 -123.26 04-15
Cottage Grove 43.80 -123.06 04-25
Rome 42.84 -117.62 06-01
Crater Lake 42.90 -122.13 07-05
Government Camp 45.30 -121.75 06-15
Sisters 44.29 -121.55 06-10
La Pine 43.67 -121.50 06-25
Paisley 42.69 -120.55 06-01
Christmas Valley 43.24 -120.64 06-10
Heppner 45.35 -119.56 05-05
Condon 45.23 -120.18 05-15
Fossil 45.00 -120.22 05-15
Hermiston 45.84 -119.29 04-20
Milton-Freewater 45.93 -118.39 04-15
Joseph 45.35 -117.23 06-10
Seaside 46.00 -123.92 03-25
Lincoln City 44.96 -124.02 03-15
Florence 43.98 -124.10 03-01
Reedsport 43.70 -124.10 03-10
Coquille 43.18 -124.19 03-25
Port Orford 42.75 -124.50 02-25
Myrtle Creek 43.02 -123.29 04-10
Oakridge 43.75 -122.46 05-10
McMinnville 45.21 -123.20 04-15
*Hillsboro 45.52 -122.99 04-20
*Oregon City 45.36 -122.61 04-10
St. Helens 45.86 -122.81 04-05
Dallas 44.92 -123.32 04-15
*Albany 44.64 -123.11 04-15
Moro 45.48 -120.73 05-05
Maupin 45.18 -121.08 05-01
Mitchell 44.57 -120.15 05-25
Dayville 44.47 -119.53 05-20
Vale 43.98 -117.24 05-10
Jordan Valley 42.97 -117.05 06-05
Silver Lake 43.12 -121.06 06-15
Chiloquin 42.58 -121.87 06-15
Ashland 42.19 -122.71 05-01
Cave Junction 42.16 -123.65 05-15
Fields 42.26 -118.68 05-25
Frenchglen 42.83 -118.92 06-05
Ukiah 45.13 -118.93 06-15
Wallowa 45.57 -117.53 06-01
Elgin 45.56 -117.92 05-25
Union 45.21 -117.87 05-25
Halfway 44.88 -117.11 05-25
Seneca 44.14 -118.97 06-25
Arlington 45.72 -120.20 04-20
# PA
Philadelphia 39.95 -75.17 04-05
Allentown 40.60 -75.47 04-25
Harrisburg 40.27 -76.88 04-15
Scranton 41.41 -75.66 04-25
Pittsburgh 40.44 -80.00 04-25
Erie 42.13 -80.09 04-25
State College 40.79 -77.86 05-05
Altoona 40.52 -78.39 05-01
Bradford 41.96 -78.64 05-25
Williamsport 41.24 -77.00 04-30
Lancaster 40.04 -76.31 04-25
York 39.96 -76.73 04-25
Reading 40.34 -75.93 04-20
Gettysburg 39.83 -77.23 04-25
Chambersburg 39.94 -77.66 04-25
Johnstown 40.33 -78.92 05-05
Somerset 40.01 -79.08 05-15
Uniontown 39.90 -79.72 04-30
Washington 40.17 -80.25 05-01
Indiana 40.62 -79.15 05-10
Clarion 41.21 -79.38 05-12
DuBois 41.12 -78.76 05-15
Franklin 41.40 -79.83 05-10
Meadville 41.64 -80.15 05-15
Warren 41.84 -79.15 05-15
Coudersport 41.77 -78.02 05-25
Wellsboro 41.75 -77.30 05-20
Towanda 41.77 -76.44 05-10
Montrose 41.83 -75.88 05-20
Honesdale 41.58 -75.26 05-15
Stroudsburg 40.99 -75.19 05-05
Mount Pocono 41.12 -75.36 05-15
Milford 41.32 -74.80 05-10
Wilkes-Barre 41.25 -75.88 04-28
Sunbury 40.86 -76.79 04-28
Lewistown 40.60 -77.57 04-30
Huntingdon 40.48 -78.01 05-01
Bedford 40.02 -78.50 05-05
McConnellsburg 39.93 -78.00 04-30
Emporium 41.51 -78.24 05-25
Ridgway 41.42 -78.73 05-20
Lock Haven 41.14 -77.45 05-01
Bellefonte 40.91 -77.78 05-05
Tionesta 41.50 -79.46 05-15
New Castle 41.00 -80.35 05-05
Butler 40.86 -79.90 05-08
Kittanning 40.82 -79.52 05-05
Greensburg 40.30 -79.54 05-01
Waynesburg 39.90 -80.18 05-01
Beaver 40.70 -80.30 04-30
Mercer 41.23 -80.24 05-10
Pottsville 40.69 -76.20 05-01
Lebanon 40.34 -76.41 04-25
Doylestown 40.31 -75.13 04-25
Norristown 40.12 -75.34 04-18
West Chester 39.96 -75.61 04-25
Media 39.92 -75.39 04-15
Jim Thorpe 40.87 -75.73 05-05
Easton 40.69 -75.22 04-28
Bloomsburg 41.00 -76.45 04-30
Danville 40.96 -76.61 04-30
Lewisburg 40.96 -76.88 04-30
Middleburg 40.79 -77.05 05-01
Mifflintown 40.57 -77.40 04-30
New Bloomfield 40.42 -77.19 04-28
Carlisle 40.20 -77.19 04-25
Laporte 41.42 -76.49 05-20
Tunkhannock 41.54 -75.95 05-10
Smethport 41.81 -78.44 05-25
Clearfield 41.03 -78.44 05-15
Brookville 41.16 -79.08 05-12
Ebensburg 40.48 -78.72 05-15
Hollidaysburg 40.43 -78.39 05-01
# RI
Providence 41.82 -71.41 04-20
Newport 41.49 -71.31 04-15
Kingston 41.48 -71.53 05-05
Block Island 41.17 -71.58 04-15
Bristol 41.68 -71.27 04-20
# SC
Columbia 34.00 -81.03 04-01
Charleston 32.78 -79.93 03-05
Greenville 34.85 -82.39 04-01
Florence 34.20 -79.76 03-25
Myrtle Beach 33.69 -78.89 03-15
Beaufort 32.43 -80.67 03-01
Spartanburg 34.95 -81.93 04-02
Anderson 34.50 -82.65 04-01
Rock Hill 34.92 -81.03 04-05
Aiken 33.56 -81.72 03-30
Orangeburg 33.49 -80.86 03-25
Sumter 33.92 -80.34 03-28
Georgetown 33.38 -79.29 03-15
Walterboro 32.90 -80.67 03-20
Hilton Head 32.22 -80.75 02-25
Allendale 33.01 -81.31 03-20
Chester 34.70 -81.21 04-05
Lancaster 34.72 -80.77 04-05
Walhalla 34.76 -83.06 04-10
Pickens 34.88 -82.71 04-08
Greenwood 34.19 -82.16 04-01
Newberry 34.27 -81.62 04-01
Dillon 34.42 -79.37 03-30
Conway 33.84 -79.05 03-25
Kingstree 33.67 -79.83 03-25
Moncks Corner 33.20 -80.01 03-20
Barnwell 33.24 -81.36 03-25
Edgefield 33.79 -81.93 04-01
Abbeville 34.18 -82.38 04-01
Union 34.72 -81.62 04-05
Gaffney 35.07 -81.65 04-05
Bennettsville 34.62 -79.68 03-30
Darlington 34.30 -79.88 03-28
Bishopville 34.22 -80.25 03-28
Manning 33.69 -80.21 03-25
St. Matthews 33.66 -80.78 03-25
Lexington 33.98 -81.24 04-01
Saluda 34.00 -81.77 04-01
Ridgeland 32.48 -80.98 03-10
Hampton 32.87 -81.11 03-18
Bamberg 33.30 -81.03 03-22
Winnsboro 34.38 -81.09 04-03
Camden 34.25 -80.61 03-30
Laurens 34.50 -82.01 04-02
McCormick 33.91 -82.29 04-01
Marion 34.18 -79.40 03-28
Chesterfield 34.74 -80.09 04-03
Summerville 33.02 -80.18 03-15
# SD
*Sioux Falls 43.54 -96.73 05-05
*Rapid City 44.08 -103.23 05-10
Pierre 44.37 -100.35 05-05
Aberdeen 45.46 -98.49 05-12
Huron 44.36 -98.21 05-08
Watertown 44.90 -97.11 05-12
Mobridge 45.54 -100.43 05-10
Brookings 44.31 -96.80 05-12
Yankton 42.87 -97.40 05-01
Lemmon 45.94 -102.16 05-15
Custer 43.77 -103.60 06-01
Lead 44.35 -103.77 05-25
Hot Springs 43.43 -103.47 05-10
Faith 45.02 -102.04 05-15
Winner 43.38 -99.86 05-05
Mitchell 43.71 -98.03 05-05
Chamberlain 43.81 -99.33 05-02
Vermillion 42.78 -96.93 05-02
Belle Fourche 44.67 -103.85 05-15
Sturgis 44.41 -103.51 05-15
Philip 44.04 -101.67 05-12
Kadoka 43.83 -101.51 05-10
Martin 43.17 -101.73 05-10
Murdo 43.89 -100.71 05-08
Buffalo 45.58 -103.55 05-20
Timber Lake 45.43 -101.07 05-12
Gettysburg 45.01 -99.96 05-10
Redfield 44.88 -98.52 05-10
Miller 44.52 -98.99 05-08
Highmore 44.52 -99.44 05-10
Britton 45.79 -97.75 05-15
Sisseton 45.66 -97.05 05-12
Milbank 45.22 -96.64 05-12
Clear Lake 44.75 -96.68 05-15
De Smet 44.39 -97.55 05-10
Madison 44.00 -97.11 05-10
Flandreau 44.05 -96.60 05-10
Canton 43.30 -96.59 05-05
Parker 43.40 -97.14 05-05
Armour 43.32 -98.35 05-02
Lake Andes 43.16 -98.54 05-02
Gregory 43.23 -99.43 05-02
Wessington Springs 44.08 -98.57 05-08
Pine Ridge 43.03 -102.56 05-15
Interior 43.73 -101.98 05-10
Wall 43.99 -102.24 05-15
Dupree 45.05 -101.60 05-15
Eagle Butte 45.00 -101.23 05-15
McLaughlin 45.81 -100.81 05-12
Selby 45.51 -100.03 05-12
Leola 45.72 -98.94 05-15
Ipswich 45.44 -99.03 05-12
Faulkton 45.03 -99.12 05-12
Webster 45.33 -97.52 05-15
Clark 44.88 -97.73 05-12
Howard 44.01 -97.53 05-08
Salem 43.72 -97.39 05-05
Olivet 43.24 -97.67 05-03
Tyndall 43.00 -97.86 05-03
Burke 43.18 -99.29 05-03
White River 43.57 -100.75 05-08
Fort Pierre 44.35 -100.37 05-05
Onida 44.71 -100.06 05-10
Kennebec 43.90 -99.86 05-05
Plankinton 43.72 -98.49 05-05
Alexandria 43.65 -97.78 05-05
Elk Point 42.68 -96.68 05-01
Hayti 44.66 -97.21 05-12
Bison 45.52 -102.47 05-18
Newell 44.72 -103.42 05-15
Mission 43.31 -100.66 05-08
# TN
Memphis 35.15 -90.05 03-25
Nashville 36.16 -86.78 04-05
Knoxville 35.96 -83.92 04-01
Chattanooga 35.05 -85.31 04-01
Jackson 35.61 -88.81 04-05
Bristol 36.60 -82.19 04-20
Crossville 35.95 -85.03 04-25
Clarksville 36.53 -87.36 04-10
Cookeville 36.16 -85.50 04-15
Johnson City 36.31 -82.35 04-18
Kingsport 36.55 -82.56 04-18
Mountain City 36.47 -81.80 05-05
Gatlinburg 35.71 -83.51 04-20
Tullahoma 35.36 -86.21 04-10
Columbia 35.62 -87.04 04-08
Lawrenceburg 35.24 -87.33 04-10
Union City 36.42 -89.06 04-05
Dyersburg 36.03 -89.39 04-01
Paris 36.30 -88.33 04-05
Lexington 35.65 -88.39 04-05
Savannah 35.22 -88.25 04-05
Bolivar 35.26 -88.99 04-03
Murfreesboro 35.85 -86.39 04-08
Shelbyville 35.48 -86.46 04-10
Fayetteville 35.15 -86.57 04-08
Winchester 35.19 -86.11 04-10
McMinnville 35.68 -85.77 04-12
Sparta 35.93 -85.46 04-18
Jamestown 36.43 -84.93 04-25
Oneida 36.50 -84.51 04-25
LaFollette 36.38 -84.12 04-15
Tazewell 36.45 -83.57 04-15
Rogersville 36.41 -83.01 04-15
Greeneville 36.16 -82.83 04-15
Newport 35.97 -83.19 04-10
Sevierville 35.87 -83.56 04-10
Maryville 35.76 -83.97 04-05
Madisonville 35.52 -84.36 04-08
Cleveland 35.16 -84.88 04-05
Dayton 35.49 -85.01 04-08
Pikeville 35.61 -85.19 04-15
Jasper 35.07 -85.63 04-08
Waverly 36.08 -87.79 04-08
Dickson 36.08 -87.39 04-10
Centerville 35.78 -87.47 04-10
Linden 35.62 -87.84 04-08
Waynesboro 35.32 -87.76 04-10
Gallatin 36.39 -86.45 04-08
Lebanon 36.21 -86.29 04-10
Lafayette 36.52 -86.03 04-15
Livingston 36.38 -85.32 04-18
Celina 36.55 -85.51 04-15
Huntingdon 36.00 -88.43 04-05
Erin 36.32 -87.70 04-10
Covington 35.56 -89.65 03-30
Somerville 35.24 -89.35 04-02
Lewisburg 35.45 -86.79 04-10
Elizabethton 36.35 -82.21 04-20
Erwin 36.15 -82.42 04-22
Altamont 35.43 -85.72 04-20
Wartburg 36.10 -84.60 04-22
Kingston 35.88 -84.51 04-08
Decatur 35.51 -84.79 04-08
Benton 35.17 -84.65 04-10
# TX
Houston 29.76 -95.37 02-10
Galveston 29.30 -94.80 01-25
Beaumont 30.08 -94.13 02-25
Port Arthur 29.90 -93.93 02-15
Victoria 28.81 -97.00 02-15
Corpus Christi 27.80 -97.40 01-30
Rockport 28.02 -97.05 01-30
Port Lavaca 28.62 -96.63 02-05
Bay City 28.98 -95.97 02-10
Freeport 28.95 -95.36 01-30
Angleton 29.17 -95.43 02-10
Kingsville 27.52 -97.86 02-05
Brownsville 25.90 -97.50 01-10
Harlingen 26.19 -97.70 01-15
McAllen 26.20 -98.23 01-20
Raymondville 26.48 -97.78 01-20
Rio Grande City 26.38 -98.82 01-25
Zapata 26.91 -99.27 02-01
Laredo 27.51 -99.51 02-01
Hebbronville 27.31 -98.68 02-10
Alice 27.75 -98.07 02-10
Falfurrias 27.23 -98.14 02-05
George West 28.33 -98.12 02-25
Beeville 28.40 -97.75 02-20
Sinton 28.04 -97.51 02-05
Refugio 28.31 -97.28 02-15
Goliad 28.67 -97.39 02-20
Cuero 29.09 -97.29 02-28
Edna 28.98 -96.65 02-15
El Campo 29.20 -96.27 02-20
Wharton 29.31 -96.10 02-20
Cotulla 28.44 -99.24 02-15
Carrizo Springs 28.52 -99.86 02-15
Eagle Pass 28.71 -100.50 02-15
Del Rio 29.36 -100.90 02-15
Uvalde 29.21 -99.79 03-05
Hondo 29.35 -99.14 03-05
Pleasanton 28.97 -98.48 03-01
Floresville 29.13 -98.16 03-01
San Antonio 29.42 -98.49 03-01
New Braunfels 29.70 -98.12 03-08
Seguin 29.57 -97.96 03-05
Austin 30.27 -97.74 03-05
San Marcos 29.88 -97.94 03-08
Lockhart 29.88 -97.67 03-08
Bastrop 30.11 -97.32 03-10
La Grange 29.91 -96.88 03-05
Columbus 29.71 -96.54 02-28
Hempstead 30.10 -96.08 03-01
Conroe 30.31 -95.46 03-05
Huntsville 30.72 -95.55 03-10
Livingston 30.71 -94.93 03-08
Liberty 30.06 -94.80 02-28
Jasper 30.92 -94.00 03-10
Lufkin 31.34 -94.73 03-15
Nacogdoches 31.60 -94.66 03-18
Tyler 32.35 -95.30 03-15
Longview 32.50 -94.74 03-15
Marshall 32.54 -94.37 03-15
Texarkana 33.43 -94.05 03-20
Paris 33.66 -95.56 03-25
Sherman 33.64 -96.61 03-25
Denton 33.21 -97.13 03-25
Dallas 32.78 -96.80 03-15
Fort Worth 32.76 -97.33 03-20
Waco 31.55 -97.15 03-15
Temple 31.10 -97.34 03-15
Killeen 31.12 -97.73 03-18
Bryan 30.67 -96.37 03-05
Corsicana 32.10 -96.47 03-18
Palestine 31.76 -95.63 03-18
Athens 32.20 -95.86 03-18
Sulphur Springs 33.14 -95.60 03-22
Greenville 33.14 -96.11 03-22
McKinney 33.20 -96.62 03-25
Gainesville 33.63 -97.13 03-28
Decatur 33.23 -97.59 03-28
Weatherford 32.76 -97.80 03-25
Stephenville 32.22 -98.20 03-28
Mineral Wells 32.81 -98.11 03-28
Brownwood 31.71 -98.99 03-25
Lampasas 31.06 -98.18 03-22
Llano 30.76 -98.68 03-22
Fredericksburg 30.27 -98.87 03-28
Kerrville 30.05 -99.14 03-30
Junction 30.49 -99.77 03-30
Brady 31.14 -99.34 03-25
Sonora 30.57 -100.64 03-28
Ozona 30.71 -101.20 03-28
Rocksprings 30.02 -100.21 03-25
Leakey 29.73 -99.76 03-20
San Angelo 31.46 -100.44 03-25
Abilene 32.45 -99.73 03-30
Sweetwater 32.47 -100.41 03-30
Big Spring 32.25 -101.48 04-01
Midland 32.00 -102.08 04-03
Odessa 31.85 -102.37 04-01
Pecos 31.42 -103.49 04-01
*Fort Stockton 30.89 -102.88 03-30
*Alpine 30.36 -103.66 04-05
Marfa 30.31 -104.02 04-20
Presidio 29.56 -104.37 03-10
Van Horn 31.04 -104.83 04-05
*El Paso 31.76 -106.49 03-20
Sierra Blanca 31.17 -105.36 04-05
Dell City 31.94 -105.20 04-10
Kermit 31.86 -103.09 04-03
Andrews 32.32 -102.55 04-05
Seminole 32.72 -102.64 04-08
Lamesa 32.74 -101.95 04-05
Snyder 32.72 -100.92 04-02
Post 33.19 -101.38 04-05
Lubbock 33.58 -101.86 04-10
Levelland 33.59 -102.38 04-12
Plainview 34.18 -101.71 04-15
Muleshoe 34.23 -102.72 04-18
Dimmitt 34.55 -102.31 04-18
Hereford 34.82 -102.40 04-20
Amarillo 35.22 -101.83 04-20
Canyon 34.98 -101.92 04-18
Dalhart 36.06 -102.52 04-30
Dumas 35.87 -101.97 04-25
Perryton 36.40 -100.80 04-25
Pampa 35.54 -100.96 04-20
Borger 35.67 -101.40 04-20
Clarendon 34.94 -100.89 04-12
Childress 34.43 -100.20 04-05
Memphis 34.72 -100.53 04-08
Quanah 34.30 -99.74 04-02
Vernon 34.15 -99.27 03-30
Wichita Falls 33.91 -98.49 03-30
Seymour 33.59 -99.26 03-30
Graham 33.11 -98.59 03-28
Haskell 33.16 -99.73 03-30
Guthrie 33.62 -100.32 04-05
Paducah 34.01 -100.30 04-05
Spur 33.48 -100.86 04-05
Crosbyton 33.66 -101.24 04-08
Floydada 33.98 -101.34 04-12
Tulia 34.54 -101.77 04-15
Silverton 34.47 -101.30 04-12
Wellington 34.86 -100.21 04-05
Shamrock 35.21 -100.25 04-12
Wheeler 35.44 -100.27 04-15
Canadian 35.91 -100.38 04-18
Lipscomb 36.23 -100.27 04-20
Stratford 36.34 -102.07 04-28
Channing 35.68 -102.33 04-25
Vega 35.24 -102.43 04-22
Friona 34.64 -102.72 04-20
Morton 33.73 -102.76 04-12
Brownfield 33.18 -102.27 04-08
Tahoka 33.17 -101.79 04-08
Gail 32.77 -101.45 04-05
Colorado City 32.39 -100.86 03-30
Robert Lee 31.89 -100.48 03-28
Sterling City 31.84 -100.98 03-30
Garden City 31.86 -101.48 04-01
Big Lake 31.19 -101.46 03-28
Rankin 31.22 -101.94 03-30
Crane 31.40 -102.35 03-30
Monahans 31.59 -102.89 04-01
Eldorado 30.86 -100.60 03-28
Mertzon 31.26 -100.82 03-28
Menard 30.92 -99.79 03-28
Mason 30.75 -99.23 03-25
Paint Rock 31.51 -99.92 03-28
Coleman 31.83 -99.43 03-28
Ballinger 31.74 -99.95 03-28
Baird 32.39 -99.39 03-30
Albany 32.72 -99.30 03-30
Anson 32.76 -99.90 03-30
Roby 32.74 -100.38 03-30
Aspermont 33.13 -100.23 04-02
Throckmorton 33.18 -99.18 03-30
Breckenridge 32.76 -98.90 03-28
Eastland 32.40 -98.82 03-28
Comanche 31.90 -98.60 03-25
Hamilton 31.70 -98.12 03-22
Gatesville 31.44 -97.74 03-20
Meridian 31.92 -97.66 03-22
Hillsboro 32.01 -97.13 03-20
Cleburne 32.35 -97.39 03-22
Granbury 32.44 -97.79 03-25
Glen Rose 32.23 -97.76 03-25
Burnet 30.76 -98.23 03-22
Georgetown 30.63 -97.68 03-12
Cameron 30.85 -96.98 03-12
Belton 31.06 -97.46 03-15
Marlin 31.31 -96.90 03-15
Groesbeck 31.52 -96.53 03-15
Mexia 31.68 -96.48 03-15
Fairfield 31.72 -96.17 03-15
Centerville 31.26 -95.98 03-12
Crockett 31.32 -95.46 03-15
Madisonville 30.95 -95.91 03-10
Franklin 31.03 -96.49 03-10
Caldwell 30.53 -96.69 03-08
Giddings 30.18 -96.94 03-08
Brenham 30.17 -96.40 03-05
Bellville 29.95 -96.26 03-02
Richmond 29.58 -95.76 02-20
Anahuac 29.77 -94.68 02-20
Orange 30.09 -93.74 02-28
Kountze 30.37 -94.31 03-05
Woodville 30.78 -94.42 03-10
Coldspring 30.59 -95.13 03-08
Newton 30.85 -93.76 03-10
Hemphill 31.34 -93.85 03-15
San Augustine 31.53 -94.11 03-15
Center 31.80 -94.18 03-18
Carthage 32.16 -94.34 03-18
Henderson 32.15 -94.80 03-18
Rusk 31.80 -95.15 03-18
Jacksonville 31.96 -95.27 03-18
Canton 32.56 -95.86 03-20
Quitman 32.80 -95.45 03-20
Gilmer 32.73 -94.94 03-20
Mount Pleasant 33.16 -94.97 03-22
Linden 33.01 -94.37 03-20
Jefferson 32.76 -94.35 03-18
Clarksville 33.61 -95.05 03-25
Cooper 33.37 -95.69 03-22
Bonham 33.58 -96.18 03-25
Emory 32.87 -95.77 03-20
Kaufman 32.59 -96.31 03-18
Waxahachie 32.39 -96.85 03-18
Rockwall 32.93 -96.46 03-20
Jacksboro 33.22 -98.16 03-28
Montague 33.66 -97.72 03-28
Henrietta 33.82 -98.20 03-28
Archer City 33.60 -98.63 03-28
Olney 33.37 -98.76 03-28
Benjamin 33.58 -99.79 04-01
Crowell 33.98 -99.72 04-02
Matador 34.01 -100.82 04-05
Dickens 33.62 -100.84 04-05
Jayton 33.25 -100.57 04-02
Bandera 29.73 -99.07 03-25
Boerne 29.79 -98.73 03-25
Blanco 30.10 -98.42 03-22
Johnson City 30.28 -98.41 03-22
Pearsall 28.89 -99.10 02-25
Tilden 28.46 -98.55 02-25
Jourdanton 28.92 -98.55 03-01
Karnes City 28.89 -97.90 02-28
Gonzales 29.50 -97.45 03-01
Hallettsville 29.44 -96.94 02-28
Crystal City 28.68 -99.83 02-15
Brackettville 29.31 -100.42 02-25
Sanderson 30.14 -102.39 03-20
Langtry 29.81 -101.56 03-05
Tivoli 28.46 -96.89 02-10
Port O'Connor 28.45 -96.41 01-30
Palacios 28.71 -96.21 02-05
Portland 27.88 -97.32 01-30
San Diego 27.76 -98.24 02-10
Benavides 27.60 -98.41 02-10
# UT
*Salt Lake City 40.76 -111.89 04-20
*Ogden 41.22 -111.97 04-30
*Logan 41.74 -111.83 05-15
*St. George 37.10 -113.58 03-20
*Cedar City 37.68 -113.06 05-10
*Vernal 40.46 -109.53 05-20
*Moab 38.57 -109.55 04-15
*Price 39.60 -110.81 05-10
*Provo 40.23 -111.66 05-05
*Richfield 38.77 -112.08 05-15
*Blanding 37.62 -109.48 05-20
Monticello 37.87 -109.34 06-01
*Delta 39.35 -112.58 05-15
Milford 38.40 -113.01 05-20
*Kanab 37.05 -112.53 05-01
Escalante 37.77 -111.60 05-25
*Heber City 40.51 -111.41 06-05
*Park City 40.65 -111.50 06-10
*Tooele 40.53 -112.30 05-05
Wendover 40.74 -114.04 04-25
*Duchesne 40.16 -110.40 06-01
Roosevelt 40.30 -109.99 05-20
Randolph 41.67 -111.18 06-20
*Green River 38.99 -110.16 04-25
Hanksville 38.37 -110.71 05-05
Fillmore 38.97 -112.32 05-05
*Manti 39.27 -111.64 05-20
*Panguitch 37.82 -112.44 06-10
Loa 38.40 -111.64 06-10
Bryce Canyon 37.64 -112.17 06-20
Snowville 41.97 -112.71 05-25
*Castle Dale 39.21 -111.02 05-20
*Nephi 39.71 -111.84 05-10
*Coalville 40.92 -111.40 06-05
Morgan 41.04 -111.68 05-25
*Brigham City 41.51 -112.02 05-01
*Beaver 38.28 -112.64 06-01
Junction 38.24 -112.22 06-01
Parowan 37.84 -112.83 05-20
Enterprise 37.57 -113.72 05-25
Mexican Hat 37.15 -109.86 04-20
Bluff 37.28 -109.55 04-30
Ibapah 40.04 -113.98 06-01
Callao 39.90 -113.71 05-20
Dugway 40.22 -112.74 05-01
Eureka 39.95 -112.12 05-20
Altamont 40.36 -110.29 06-01
Manila 40.99 -109.72 06-05
Ouray 40.09 -109.67 05-20
Bonanza 40.02 -109.18 05-20
Thompson 38.97 -109.71 05-01
Woodruff 41.52 -111.16 06-25
Laketown 41.82 -111.32 06-05
Boulder 37.91 -111.42 06-01
Torrey 38.30 -111.42 05-25
Big Water 37.08 -111.66 04-20
Farmington 40.98 -111.89 04-25
# VT
Burlington 44.48 -73.21 05-08
St. Johnsbury 44.42 -72.02 05-20
Island Pond 44.81 -71.88 06-01
Rutland 43.61 -72.97 05-15
Montpelier 44.26 -72.58 05-20
Bennington 42.88 -73.20 05-15
Brattleboro 42.85 -72.56 05-10
Newport 44.94 -72.21 05-20
St. Albans 44.81 -73.08 05-10
White River Junction 43.65 -72.32 05-15
Middlebury 44.02 -73.17 05-12
Woodstock 43.62 -72.52 05-20
Morrisville 44.56 -72.60 05-25
Chelsea 43.99 -72.45 05-25
Manchester 43.16 -73.07 05-20
North Hero 44.83 -73.27 05-05
Guildhall 44.57 -71.56 05-25
# VA
Norfolk 36.85 -76.29 03-25
Virginia Beach 36.85 -75.98 03-25
Richmond 37.54 -77.44 04-10
Roanoke 37.27 -79.94 04-15
Lynchburg 37.41 -79.14 04-15
Charlottesville 38.03 -78.48 04-10
Winchester 39.19 -78.16 04-20
Blacksburg 37.23 -80.41 05-05
Bristol 36.60 -82.19 04-20
Danville 36.59 -79.40 04-10
Harrisonburg 38.45 -78.87 04-25
Staunton 38.15 -79.07 04-25
Fredericksburg 38.30 -77.46 04-15
Leesburg 39.12 -77.56 04-20
Front Royal 38.92 -78.19 04-25
Culpeper 38.47 -78.00 04-20
Warrenton 38.71 -77.80 04-20
Petersburg 37.23 -77.40 04-08
Emporia 36.69 -77.54 04-05
South Hill 36.73 -78.13 04-10
Farmville 37.30 -78.39 04-12
Appomattox 37.36 -78.83 04-15
Martinsville 36.69 -79.87 04-15
Galax 36.66 -80.92 05-05
Wytheville 36.95 -81.08 05-05
Marion 36.83 -81.52 05-01
Abingdon 36.71 -81.98 04-28
Wise 36.98 -82.58 05-05
Grundy 37.28 -82.10 04-25
Tazewell 37.11 -81.52 05-05
Pulaski 37.05 -80.78 04-30
Christiansburg 37.13 -80.41 05-03
Floyd 36.91 -80.32 05-10
Stuart 36.64 -80.27 04-20
Bedford 37.33 -79.52 04-15
Lexington 37.78 -79.44 04-25
Covington 37.79 -79.99 05-05
Monterey 38.41 -79.58 05-20
Warm Springs 38.05 -79.79 05-10
Luray 38.67 -78.46 04-28
Woodstock 38.88 -78.51 04-28
Tappahannock 37.93 -76.86 04-08
Warsaw 37.96 -76.76 04-08
Kilmarnock 37.71 -76.38 04-02
Gloucester 37.41 -76.53 04-02
Williamsburg 37.27 -76.71 04-05
Suffolk 36.73 -76.58 03-30
Franklin 36.68 -76.92 04-01
Accomac 37.72 -75.67 04-05
Cape Charles 37.27 -76.02 03-28
Chincoteague 37.93 -75.38 04-01
Louisa 38.02 -78.00 04-20
Orange 38.25 -78.11 04-20
Amherst 37.58 -79.05 04-18
Lovingston 37.76 -78.87 04-20
Buckingham 37.55 -78.55 04-18
Halifax 36.77 -78.93 04-12
Chatham 36.83 -79.40 04-15
Rocky Mount 37.00 -79.89 04-18
Hillsville 36.76 -80.73 05-05
Independence 36.62 -81.15 05-10
Lebanon 36.90 -82.08 05-01
Jonesville 36.69 -83.11 04-25
Gate City 36.64 -82.58 04-22
Clintwood 37.15 -82.46 05-01
Bland 37.10 -81.12 05-08
Pearisburg 37.33 -80.73 05-01
New Castle 37.50 -80.11 05-01
Fincastle 37.50 -79.88 04-25
Keysville 37.04 -78.48 04-12
Lawrenceville 36.76 -77.85 04-08
Boydton 36.67 -78.39 04-10
Powhatan 37.54 -77.92 04-12
Goochland 37.68 -77.88 04-15
Ashland 37.76 -77.48 04-15
Bowling Green 38.05 -77.35 04-15
King George 38.27 -77.18 04-12
Montross 38.09 -76.83 04-08
Manassas 38.75 -77.47 04-20
Fairfax 38.85 -77.31 04-15
Arlington 38.88 -77.10 04-05
Stafford 38.42 -77.41 04-18
Spotsylvania 38.20 -77.59 04-18
Madison 38.38 -78.26 04-22
Stanardsville 38.30 -78.44 04-25
Washington 38.71 -78.16 04-25
Berryville 39.15 -77.98 04-22
Charlotte Court House 37.06 -78.64 04-12
Lunenburg 36.96 -78.26 04-12
Prince George 37.22 -77.29 04-08
Sussex 36.91 -77.28 04-05
Surry 37.14 -76.83 04-05
Smithfield 36.98 -76.63 04-01
Courtland 36.72 -77.06 04-03
Dinwiddie 37.08 -77.59 04-08
Amelia 37.34 -77.98 04-12
Cumberland 37.50 -78.25 04-14
Nottoway 37.14 -78.07 04-12
Chesterfield 37.38 -77.51 04-10
Hanover 37.77 -77.37 04-12
New Kent 37.52 -76.98 04-08
King William 37.69 -77.01 04-10
Saluda 37.61 -76.59 04-05
Mathews 37.44 -76.32 04-02
Heathsville 37.92 -76.47 04-05
Lancaster 37.77 -76.46 04-05
Hampton 37.03 -76.35 03-28
Newport News 37.09 -76.47 03-30
Chesapeake 36.77 -76.29 03-28
Portsmouth 36.84 -76.30 03-25
Palmyra 37.86 -78.27 04-18
# WA
*Seattle 47.61 -122.33 03-20
*Spokane 47.66 -117.43 05-01
*Yakima 46.60 -120.51 05-01
*Kennewick 46.21 -119.14 04-10
*Walla Walla 46.06 -118.34 04-05
*Wenatchee 47.42 -120.31 04-15
*Bellingham 48.75 -122.48 04-10
*Olympia 47.04 -122.90 04-25
*Vancouver 45.64 -122.66 04-01
*Aberdeen 46.98 -123.82 04-05
*Port Angeles 48.12 -123.43 04-05
Forks 47.95 -124.38 04-10
*Omak 48.41 -119.53 04-30
*Colville 48.55 -117.91 05-15
*Ellensburg 46.99 -120.55 05-15
*Moses Lake 47.13 -119.28 05-01
Pullman 46.73 -117.18 05-10
Republic 48.65 -118.74 06-01
Ritzville 47.13 -118.38 05-01
*Goldendale 45.82 -120.82 05-05
*Mount Vernon 48.42 -122.33 04-10
*Everett 47.98 -122.20 04-05
*Tacoma 47.25 -122.44 04-01
Chelan 47.84 -120.02 04-20
Winthrop 48.48 -120.19 05-20
Leavenworth 47.60 -120.66 05-10
Long Beach 46.35 -124.05 03-25
*Centralia 46.72 -122.95 04-20
*Longview 46.14 -122.94 04-10
Stevens Pass 47.75 -121.09 06-20
Snoqualmie Pass 47.42 -121.41 06-15
Paradise 46.79 -121.74 07-01
Friday Harbor 48.53 -123.02 03-30
Cle Elum 47.20 -120.94 05-25
Newport 48.18 -117.04 05-20
Quincy 47.23 -119.85 04-25
Odessa 47.33 -118.69 05-05
Clarkston 46.42 -117.05 04-05
Dayton 46.32 -117.98 04-25
Pomeroy 46.47 -117.60 04-25
Port Townsend 48.12 -122.76 03-30
*Shelton 47.22 -123.10 04-20
Montesano 46.98 -123.60 04-15
Chehalis 46.66 -122.96 04-20
Cathlamet 46.20 -123.38 04-05
South Bend 46.66 -123.80 03-30
Stevenson 45.70 -121.89 04-15
White Salmon 45.73 -121.49 04-25
Trout Lake 46.00 -121.53 05-25
Packwood 46.61 -121.67 05-20
Randle 46.53 -121.96 05-10
Coupeville 48.22 -122.69 04-01
Oak Harbor 48.29 -122.64 04-01
Anacortes 48.51 -122.61 04-01
Concrete 48.54 -121.75 04-25
Darrington 48.25 -121.60 05-05
Skykomish 47.71 -121.36 05-15
North Bend 47.50 -121.79 04-25
Enumclaw 47.20 -121.99 04-25
Davenport 47.65 -118.15 05-10
Okanogan 48.36 -119.58 04-30
Oroville 48.94 -119.44 04-25
Tonasket 48.70 -119.44 05-05
Waterville 47.65 -120.07 05-15
Ephrata 47.32 -119.55 04-25
Othello 46.83 -119.18 04-25
Connell 46.66 -118.86 04-25
Prosser 46.21 -119.77 04-25
Sunnyside 46.32 -120.01 04-25
Toppenish 46.38 -120.31 05-01
Colfax 46.88 -117.36 05-10
Pasco 46.24 -119.10 04-10
Asotin 46.34 -117.05 04-10
Ione 48.74 -117.42 05-25
Metaline Falls 48.86 -117.37 05-25
Chewelah 48.28 -117.72 05-20
Kettle Falls 48.61 -118.06 05-10
Wilbur 47.76 -118.70 05-10
Grand Coulee 47.94 -119.00 04-25
Cashmere 47.52 -120.47 04-25
Naches 46.73 -120.70 05-10
Kelso 46.15 -122.91 04-10
# WV
Charleston 38.35 -81.63 04-20
Huntington 38.42 -82.45 04-15
Parkersburg 39.27 -81.56 04-20
Elkins 38.93 -79.85 05-15
Beckley 37.78 -81.19 05-05
Morgantown 39.63 -79.96 04-30
Martinsburg 39.46 -77.96 04-25
Lewisburg 37.80 -80.45 05-10
Wheeling 40.06 -80.72 04-25
Clarksburg 39.28 -80.34 05-01
Bluefield 37.27 -81.22 04-25
Snowshoe 38.41 -79.99 06-01
Canaan Valley 39.03 -79.46 06-05
Marlinton 38.22 -80.09 05-20
Petersburg 38.99 -79.12 05-05
Franklin 38.64 -79.33 05-15
Moorefield 39.06 -78.97 05-01
Romney 39.34 -78.76 04-28
Keyser 39.44 -78.98 04-28
Berkeley Springs 39.63 -78.23 04-25
Charles Town 39.29 -77.86 04-22
Kingwood 39.47 -79.68 05-15
Philippi 39.15 -80.04 05-05
Buckhannon 38.99 -80.23 05-05
Weston 39.04 -80.47 05-01
Sutton 38.66 -80.71 05-01
Summersville 38.28 -80.85 05-05
Webster Springs 38.48 -80.41 05-10
Richwood 38.22 -80.53 05-15
Fayetteville 38.05 -81.10 05-01
Hinton 37.67 -80.89 05-01
Union 37.59 -80.54 05-08
Princeton 37.37 -81.10 05-01
Welch 37.43 -81.58 04-25
Pineville 37.58 -81.54 04-28
Logan 37.85 -81.99 04-20
Williamson 37.67 -82.28 04-20
Madison 38.07 -81.82 04-20
Hamlin 38.28 -82.10 04-20
Wayne 38.22 -82.44 04-20
Point Pleasant 38.84 -82.14 04-20
Ripley 38.82 -81.71 04-25
Spencer 38.80 -81.35 04-28
Grantsville 38.92 -81.10 04-30
Glenville 38.93 -80.84 05-01
Harrisville 39.21 -81.05 04-28
St. Marys 39.39 -81.20 04-25
Sistersville 39.56 -80.99 04-25
New Martinsville 39.64 -80.86 04-25
Moundsville 39.92 -80.74 04-25
Wellsburg 40.27 -80.61 04-28
New Cumberland 40.50 -80.61 05-01
Elizabeth 39.06 -81.40 04-25
Fairmont 39.49 -80.14 05-01
Grafton 39.34 -80.02 05-05
Parsons 39.10 -79.68 05-15
Mannington 39.53 -80.34 05-01
West Union 39.30 -80.78 05-01
Clay 38.46 -81.08 04-28
Winfield 38.53 -81.89 04-20
# WI
Milwaukee 43.04 -87.91 04-30
Madison 43.07 -89.40 05-05
Green Bay 44.51 -88.02 05-10
La Crosse 43.80 -91.24 05-01
Eau Claire 44.81 -91.50 05-10
Wausau 44.96 -89.63 05-15
Rhinelander 45.64 -89.41 05-25
Superior 46.72 -92.10 05-20
Ashland 46.59 -90.88 05-20
Park Falls 45.93 -90.44 06-01
Sturgeon Bay 44.83 -87.38 05-15
Oshkosh 44.02 -88.54 05-05
Minocqua 45.87 -89.71 05-28
Hayward 46.01 -91.48 05-30
Rice Lake 45.51 -91.74 05-20
Stevens Point 44.52 -89.57 05-12
Janesville 42.68 -89.02 05-01
Kenosha 42.58 -87.82 04-30
Racine 42.73 -87.78 04-30
Sheboygan 43.75 -87.71 05-05
Manitowoc 44.09 -87.66 05-05
Fond du Lac 43.77 -88.45 05-05
Appleton 44.26 -88.42 05-08
Marinette 45.10 -87.63 05-12
Marshfield 44.67 -90.17 05-15
Wisconsin Rapids 44.38 -89.82 05-15
Baraboo 43.47 -89.74 05-08
Portage 43.54 -89.46 05-08
Richland Center 43.33 -90.39 05-10
Prairie du Chien 43.05 -91.14 05-03
Lancaster 42.85 -90.71 05-05
Dodgeville 42.96 -90.13 05-08
Monroe 42.60 -89.64 05-05
Beloit 42.51 -89.03 05-01
Elkhorn 42.67 -88.54 05-05
Waukesha 43.01 -88.23 05-05
West Bend 43.43 -88.18 05-08
Juneau 43.41 -88.71 05-08
Jefferson 43.01 -88.81 05-05
Wautoma 44.07 -89.29 05-15
Waupaca 44.36 -89.09 05-12
Shawano 44.78 -88.61 05-15
Antigo 45.14 -89.15 05-25
Crandon 45.57 -88.90 05-28
Florence 45.92 -88.25 05-28
Eagle River 45.92 -89.24 05-28
Medford 45.14 -90.34 05-20
Ladysmith 45.46 -91.10 05-20
Phillips 45.70 -90.40 05-28
Washburn 46.67 -90.89 05-20
Bayfield 46.81 -90.82 05-15
Spooner 45.82 -91.89 05-25
Siren 45.79 -92.38 05-20
Balsam Lake 45.45 -92.45 05-18
Hudson 44.97 -92.76 05-08
Ellsworth 44.73 -92.49 05-10
Menomonie 44.88 -91.92 05-12
Chippewa Falls 44.94 -91.39 05-12
Neillsville 44.56 -90.60 05-15
Black River Falls 44.29 -90.85 05-15
Sparta 43.94 -90.81 05-10
Viroqua 43.56 -90.89 05-10
Mauston 43.80 -90.08 05-12
Friendship 43.97 -89.82 05-15
Durand 44.63 -91.96 05-10
Alma 44.32 -91.91 05-05
Whitehall 44.37 -91.32 05-12
Montello 43.79 -89.32 05-12
Green Lake 43.84 -88.96 05-10
Chilton 44.03 -88.16 05-10
Kewaunee 44.46 -87.50 05-10
Oconto 44.89 -87.87 05-12
Keshena 44.88 -88.63 05-20
Merrill 45.18 -89.68 05-20
Tomahawk 45.47 -89.73 05-25
Hurley 46.45 -90.19 05-28
Grantsburg 45.78 -92.68 05-20
Darlington 42.68 -90.12 05-05
Port Washington 43.39 -87.88 05-05
# WY
*Cheyenne 41.14 -104.82 05-20
*Casper 42.87 -106.31 05-20
*Laramie 41.31 -105.59 06-01
*Sheridan 44.80 -106.96 05-20
*Riverton 43.02 -108.38 05-20
*Rock Springs 41.59 -109.20 05-30
*Jackson 43.48 -110.76 06-15
*Cody 44.53 -109.06 05-15
*Gillette 44.29 -105.50 05-20
Lander 42.83 -108.73 05-15
*Rawlins 41.79 -107.24 05-25
*Worland 44.02 -107.96 05-15
*Evanston 41.27 -110.96 06-10
*Pinedale 42.87 -109.86 06-20
*Torrington 42.06 -104.18 05-10
*Douglas 42.76 -105.38 05-15
*Newcastle 43.85 -104.20 05-15
*Kemmerer 41.79 -110.54 06-10
Big Piney 42.54 -110.11 06-25
Afton 42.72 -110.93 06-10
Saratoga 41.45 -106.81 06-05
Yellowstone Lake 44.55 -110.40 06-30
Greybull 44.49 -108.06 05-10
*Thermopolis 43.65 -108.21 05-15
Dubois 43.53 -109.63 06-05
*Wheatland 42.05 -104.95 05-15
*Buffalo 44.35 -106.70 05-20
*Sundance 44.41 -104.38 05-25
*Lusk 42.76 -104.45 05-20
Medicine Bow 41.90 -106.20 06-05
Encampment 41.21 -106.80 06-10
Baggs 41.04 -107.66 06-01
Green River 41.53 -109.47 05-30
Lyman 41.33 -110.29 06-05
Farson 42.11 -109.45 06-15
Shoshoni 43.24 -108.11 05-20
Powell 44.75 -108.76 05-15
Lovell 44.84 -108.39 05-12
*Basin 44.38 -108.04 05-12
Ten Sleep 44.03 -107.45 05-20
Kaycee 43.71 -106.64 05-25
Midwest 43.41 -106.28 05-25
Moorcroft 44.26 -104.95 05-25
Wright 43.75 -105.49 05-25
Glenrock 42.86 -105.87 05-20
Chugwater 41.76 -104.82 05-20
Pine Bluffs 41.18 -104.07 05-15
Jeffrey City 42.50 -107.83 06-05
Moran 43.84 -110.51 06-25
Alta 43.75 -111.04 06-20
`;
